#pragma once

#include <jni.h>

#include <string>

// JNI's own string functions speak a modified UTF-8 that garbles emoji, so Java converts instead.

/// Null, with an exception pending, when Java has no memory left.
jstring toJavaString(JNIEnv& env, const std::string& utf8);

std::string toUtf8(JNIEnv& env, jstring text);
