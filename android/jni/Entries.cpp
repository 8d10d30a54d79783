// The native methods of org.velkor.cpp.AppActivity: all that the library exports.

#include <jni.h>

#include "JavaHost.h"
#include "JavaText.h"
#include "app/Entry.h"
#include "engine/core/Log.h"
#include "timeserver/TimeServer.h"

namespace {

// The server is a local variable, so it lives until `runGame` returns. If it cannot listen,
// `timeServer` stays empty and the game starts all the same. The options are a copy, so the
// caller's are not changed.
int runWithOwnTimeServer(LaunchOptions options) {
    const TimeServer server({.key = options.timeKey});
    if (server.listening()) {
        options.timeServer = server.url();
    } else {
        engine::log::error("the time server cannot listen on loopback; playing without it");
    }
    return runGame(options);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_org_velkor_cpp_AppActivity_start(
    JNIEnv* env, jclass activity, jstring dataDirectory, jstring assetDirectory, jstring timeServer,
    jstring timeKey, jint width, jint height, jboolean verbose) {
    // A key that does not parse is replaced by `kDefaultKey`. The game and its own time server
    // take the key from these same options, so the two agree.
    const LaunchOptions options{
        .dataDirectory = toUtf8(*env, dataDirectory),
        .assetDirectory = toUtf8(*env, assetDirectory),
        .timeServer = toUtf8(*env, timeServer),
        .timeKey =
            timeProtocol::parseKey(toUtf8(*env, timeKey)).value_or(timeProtocol::kDefaultKey),
        .windowWidth = width,
        .windowHeight = height,
        .verbose = verbose == JNI_TRUE,
    };
    // Installed as the host by its constructor and withdrawn by its destructor, so it must outlive
    // the run of the game below.
    const JavaHost host(*env, activity);
    return options.timeServer.empty() ? runWithOwnTimeServer(options) : runGame(options);
}

JNIEXPORT void JNICALL Java_org_velkor_cpp_AppActivity_addGold(JNIEnv*, jclass, jint gold,
                                                               jint diamonds) {
    creditPurchase(gold, diamonds);
}

JNIEXPORT void JNICALL Java_org_velkor_cpp_AppActivity_shareOK(JNIEnv*, jclass) {
    reportShare();
}

JNIEXPORT void JNICALL Java_org_velkor_cpp_AppActivity_exitC(JNIEnv*, jclass) {
    quitGame();
}

// Ends the hold on input that `askHost` began; until this call the game takes no input.
JNIEXPORT void JNICALL Java_org_velkor_cpp_AppActivity_questionEnded(JNIEnv*, jclass) {
    endQuestion();
}

}  // extern "C"
