#pragma once

#include <jni.h>

#include "services/Host.h"

/// The static methods of the Java activity, installed as the game's host for as long as this lives.
/// It belongs to the thread whose `env` it is given, which is the one that runs the game.
class JavaHost : public Host {
public:
    JavaHost(JNIEnv& env, jclass activity);
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost() override;

private:
    bool invoke(const std::string& method, const Arguments& arguments) override;
    void callStatic(jmethodID method, const Arguments& arguments);

    JNIEnv& env_;
    jclass activity_;
};
