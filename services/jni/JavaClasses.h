// The class paths of the Java side, in one place. The Java sources declare the same packages.
#pragma once

namespace dovrin::java_class {

// Paths take slashes instead of dots, the form that JNI class lookup expects. The compiler cannot
// check them against the Java sources: after a class is renamed or moved this still builds, and
// its calls then give the neutral result.
inline constexpr char kActivity[] = "com/vq/dovrin/KRMDovrin";
inline constexpr char kGlView[] = "com/vq/dovrin/KRMDovrinGLSurfaceView";
inline constexpr char kRenderer[] = "com/vq/dovrin/KRMDovrinRenderer";
// JavaMainLoop drains and awaits the queued Java callbacks through this class.
inline constexpr char kMainLoop[] = "com/vq/dovrin/platform/MainLoop";
// Polled by JavaDesktop for toasts, clipboard texts and close requests.
inline constexpr char kDesktop[] = "com/vq/dovrin/platform/Desktop";

inline constexpr char kTcpClient[] = "com/vq/dovrin/servercom/KRMTCPClientWrapper";
inline constexpr char kTcpServer[] = "com/vq/dovrin/servercom/KRMTCPServerWrapper";
inline constexpr char kHttpPost[] = "com/vq/dovrin/servercom/KRMHTTPPostWrapper";
inline constexpr char kFriendListFetcher[] = "com/vq/dovrin/servercom/KRMFriendListFetcher";
inline constexpr char kFacebook[] = "com/vq/dovrin/servercom/KRMFacebookWrapper";

inline constexpr char kPushNotification[] = "com/vq/dovrin/util/KRMPushNotificationWrapper";
inline constexpr char kConnectionChecker[] = "com/vq/dovrin/util/KRMInternetConnectionChecker";
inline constexpr char kMessage[] = "com/vq/dovrin/util/KRMMessageWrapper";
inline constexpr char kDpiCalculator[] = "com/vq/dovrin/util/KRMDpiCalculator";
// JavaDesktop::language asks this class, whereas the keyboard reports go to kEditText.
inline constexpr char kLanguageSettings[] = "com/vq/dovrin/util/KRMLanguageSettings";
inline constexpr char kFlurryAnalytics[] = "com/vq/dovrin/util/KRMFlurryAnalytics";
inline constexpr char kEditText[] = "com/vq/dovrin/util/KRMEditTextWrapper";

inline constexpr char kGoogleAnalytics[] = "com/vq/dovrin/analytics/KRMGoogleAnalyticsHelper";
inline constexpr char kWifiPlay[] = "com/vq/dovrin/wifiplay/KRMWifiPlayHelper";

}  // namespace dovrin::java_class
