#include "JavaHost.h"

#include "JavaText.h"

namespace {

constexpr jint kLocalReferences = 32;

std::string signatureFor(const Host::Arguments& arguments) {
    std::string signature = "(";
    for (const Host::Argument& argument : arguments) {
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    }
    return signature + ")V";
}

}  // namespace

JavaHost::JavaHost(JNIEnv& env, jclass activity) : env_(env), activity_(activity) {
    install(this);
}

JavaHost::~JavaHost() {
    install(nullptr);
}

bool JavaHost::invoke(const std::string& method, const Arguments& arguments) {
    jmethodID found =
        env_.GetStaticMethodID(activity_, method.c_str(), signatureFor(arguments).c_str());
    // The whole game runs inside one native call, so Java would free no reference before its end.
    if (!found || env_.PushLocalFrame(kLocalReferences) != JNI_OK) {
        env_.ExceptionClear();
        return false;
    }
    callStatic(found, arguments);
    // Printing an exception also clears it, and the game goes on. A call that failed so is no call:
    // nothing will answer it.
    const bool failed = env_.ExceptionCheck() == JNI_TRUE;
    if (failed) env_.ExceptionDescribe();
    env_.PopLocalFrame(nullptr);
    return !failed;
}

void JavaHost::callStatic(jmethodID method, const Arguments& arguments) {
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) {
            values.push_back({.i = *number});
        } else {
            values.push_back({.l = toJavaString(env_, std::get<std::string>(argument))});
            if (env_.ExceptionCheck()) return;
        }
    }
    env_.CallStaticVoidMethodA(activity_, method, values.data());
}
