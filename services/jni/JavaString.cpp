/*
 * Copies texts and bytes between C++ and Java, going through UTF-16 units for strings and leaving
 * byte arrays unconverted.
 */
#include "services/jni/JavaString.h"

#include "services/jni/Utf.h"

namespace dovrin::jni {

jstring toJava(JNIEnv* env, std::string_view text) {
  const std::u16string units = utf8ToUtf16(text);
  // The length is passed along, so a zero character inside the text survives.
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  // Sized in UTF-16 units beforehand, since GetStringRegion fills a buffer that the caller
  // provides; an emoji above U+FFFF takes two units.
  std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

std::string bytesFromJava(JNIEnv* env, jbyteArray bytes) {
  if (!bytes) return {};
  std::string out(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
  return out;
}

std::vector<std::string> stringsFromJava(JNIEnv* env, jobjectArray strings) {
  std::vector<std::string> out;
  if (!strings) return out;
  const jsize count = env->GetArrayLength(strings);
  out.reserve(static_cast<std::size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    auto element = static_cast<jstring>(env->GetObjectArrayElement(strings, i));
    out.push_back(fromJava(env, element));
    // Released in each round, or a long array would pile up local references.
    env->DeleteLocalRef(element);
  }
  return out;
}

}  // namespace dovrin::jni
