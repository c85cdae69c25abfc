// Texts across the Java boundary. Java strings are built from and read as UTF-16, never as modified UTF-8,
// so that every character, emoji included, arrives whole; invalid input becomes U+FFFD.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace dovrin::jni {

/// A new local Java string with the text. Null (with an exception pending) only when Java is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);

/// The Java string as UTF-8; a null string gives the empty text.
std::string fromJava(JNIEnv* env, jstring text);

/// The bytes of a Java byte array, unchanged; a null array gives none.
std::string bytesFromJava(JNIEnv* env, jbyteArray bytes);

/// The elements of a Java string array as UTF-8, in order; null elements are empty texts.
std::vector<std::string> stringsFromJava(JNIEnv* env, jobjectArray strings);

}  // namespace dovrin::jni
