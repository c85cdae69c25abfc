package com.vq.dovrin.servercom;

import java.io.DataInputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;

/**
 * The framing of texts on the game's TCP connections: each text is its UTF-8 bytes behind a 4-byte
 * big-endian length, so that a reader gets back exactly the texts that were written, however TCP splits
 * or joins them. A frame over 64 KiB is refused on either side.
 */
final class Frames {
  static final int MAX_PAYLOAD = 64 * 1024;
  static final int HEADER_BYTES = 4;

  /** A frame whose header announces more than {@link #MAX_PAYLOAD} bytes, or a negative length. */
  static final class RefusedFrame extends IOException {
    private static final long serialVersionUID = 1L;

    RefusedFrame(int length) {
      super("refused a frame of " + length + " bytes");
    }
  }

  private Frames() {}

  /** The payload of a text, or null when it is too long to send. */
  static byte[] payload(String text) {
    final byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
    return bytes.length > MAX_PAYLOAD ? null : bytes;
  }

  /** The whole frame: header and payload, to be written at once. */
  static byte[] frame(byte[] payload) {
    final byte[] frame = new byte[HEADER_BYTES + payload.length];
    final int length = payload.length;
    for (int i = 0; i < HEADER_BYTES; ++i) frame[i] = (byte) (length >>> (8 * (HEADER_BYTES - 1 - i)));
    System.arraycopy(payload, 0, frame, HEADER_BYTES, length);
    return frame;
  }

  /** Reads the next frame's payload; throws at the end of the stream or for a refused frame. */
  static byte[] read(DataInputStream in) throws IOException {
    final int length = in.readInt();
    if (length < 0 || length > MAX_PAYLOAD) throw new RefusedFrame(length);
    final byte[] payload = new byte[length];
    in.readFully(payload);
    return payload;
  }
}
