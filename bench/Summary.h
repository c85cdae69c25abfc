// The lines of the summary that scripts/bench prints at the end of a run: each figure beside its floor
// from the same run, their ratio, the bound and whether the figure keeps to it. A benchmark appends its
// lines to the file that $DOVRIN_BENCH_SUMMARY names, and prints them too.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <string>

namespace bench {

/// One figure against its floor: `bound` is the highest ratio allowed.
struct Figure {
  std::string item;
  double value = 0;
  std::string unit;
  double floor = 0;
  std::string floorName;
  double bound = 0;
};

inline void writeLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  const char* path = ::getenv("DOVRIN_BENCH_SUMMARY");
  if (!path || !*path) return;
  if (FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

inline std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.3g", value);
  return text;
}

/// Item | figure | floor | ratio | bound | PASS or OVER.
inline void report(const Figure& figure) {
  const double ratio = figure.floor > 0 ? figure.value / figure.floor : 0;
  const bool keeps = figure.floor > 0 && ratio <= figure.bound;
  writeLine(figure.item + "|" + number(figure.value) + " " + figure.unit + "|" + number(figure.floor) + " " +
            figure.unit + " (" + figure.floorName + ")|" + number(ratio) + "|<= " + number(figure.bound) +
            "|" + (keeps ? "PASS" : "OVER"));
}

/// A whole count with an absolute bound, such as the draw calls of a frame.
inline void reportCount(const std::string& item, double value, double bound) {
  const std::string count = std::to_string(static_cast<long>(value));
  writeLine(item + "|" + count + "|-|-|<= " + std::to_string(static_cast<long>(bound)) + "|" +
            (value <= bound ? "PASS" : "OVER"));
}

}  // namespace bench
