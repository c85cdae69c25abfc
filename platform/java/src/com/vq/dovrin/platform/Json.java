package com.vq.dovrin.platform;

import java.util.Map;

/** The little JSON that the Java side writes: objects of texts. */
public final class Json {
  private Json() {}

  /** A JSON object with one text member per entry, in the map's order. */
  public static String object(Map<String, String> members) {
    final StringBuilder out = new StringBuilder("{");
    for (Map.Entry<String, String> member : members.entrySet()) {
      if (out.length() > 1) out.append(',');
      quote(out, member.getKey());
      out.append(':');
      quote(out, member.getValue());
    }
    return out.append('}').toString();
  }

  private static void quote(StringBuilder out, String text) {
    out.append('"');
    for (int i = 0; i < text.length(); ++i) {
      final char c = text.charAt(i);
      if (c == '"' || c == '\\') {
        out.append('\\').append(c);
      } else if (c < 0x20) {
        out.append(String.format("\\u%04x", (int) c));
      } else {
        out.append(c);
      }
    }
    out.append('"');
  }
}
