// The bridge to the interstitial advertisements, one call for each of the five moments that show one.
#pragma once

namespace dovrin {

class ChartBoostBridge {
 public:
  static void showChartBoostAdEvent1();
  static void showChartBoostAdEvent2();
  static void showChartBoostAdEvent3();
  static void showChartBoostAdEvent4();
  static void showChartBoostAdEvent5();

  ChartBoostBridge() = delete;
};

}  // namespace dovrin
