/*
 * Forwards the desktop host's polls and reports to static Java methods, building a
 * JavaStaticMethod for each call and keeping no state here. A failed call looks the same as
 * nothing to report: the take methods then give the empty text or false.
 */
#include "services/jni/JavaDesktop.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin::jni {
namespace {

// No arguments and a String result: this must agree with callString, which selects the JNI call.
constexpr char kTextResult[] = "()Ljava/lang/String;";

}  // namespace

std::string JavaDesktop::takeToast() {
  return JavaStaticMethod(java_class::kDesktop, "takeToast", kTextResult).callString();
}

std::string JavaDesktop::takeClipboardText() {
  return JavaStaticMethod(java_class::kDesktop, "takeClipboardText", kTextResult).callString();
}

bool JavaDesktop::takeCloseRequest() {
  return JavaStaticMethod(java_class::kDesktop, "takeCloseRequest", "()Z").callBoolean();
}

std::string JavaDesktop::language() {
  return JavaStaticMethod(java_class::kLanguageSettings, "getLanguage", kTextResult).callString();
}

void JavaDesktop::keyboardShown() {
  JavaStaticMethod(java_class::kEditText, "keyboardShown", "()V").callVoid();
}

void JavaDesktop::keyboardHidden() {
  JavaStaticMethod(java_class::kEditText, "keyboardHidden", "()V").callVoid();
}

}  // namespace dovrin::jni
