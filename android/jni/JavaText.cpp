#include "JavaText.h"

jstring toJavaString(JNIEnv& env, const std::string& utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    jbyteArray bytes = env.NewByteArray(length);
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));

    jclass string = env.FindClass("java/lang/String");
    jmethodID decode = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(string, decode, bytes, env.NewStringUTF("UTF-8")));
}

std::string toUtf8(JNIEnv& env, jstring text) {
    jmethodID encode =
        env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes =
        static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF("UTF-8")));
    if (env.ExceptionCheck()) return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}
