// What the desktop host does for the Java side, which has no window of its own: it draws the toasts,
// puts texts on the clipboard, closes when asked, tells the engine the app's language and reports the
// keyboard coming and going.
#pragma once

#include <string>

namespace dovrin::jni {

class JavaDesktop {
 public:
  /// The oldest toast not yet shown, or the empty text.
  static std::string takeToast();

  /// The text put on the clipboard last and not yet taken, or the empty text.
  static std::string takeClipboardText();

  /// The game asked to close the app since the last look.
  static bool takeCloseRequest();

  /// The app's language: "en" or "ar".
  static std::string language();

  /// Typing started or ended; the game hears of it on the next drain.
  static void keyboardShown();
  static void keyboardHidden();

  JavaDesktop() = delete;
};

}  // namespace dovrin::jni
