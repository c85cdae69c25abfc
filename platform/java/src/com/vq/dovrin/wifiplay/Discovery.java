package com.vq.dovrin.wifiplay;

import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.Settings;
import java.io.IOException;
import java.net.Inet4Address;
import java.net.InetAddress;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import javax.jmdns.JmDNS;
import javax.jmdns.ServiceEvent;
import javax.jmdns.ServiceInfo;
import javax.jmdns.ServiceListener;

/**
 * Hosted games on the local network, by mDNS: advertising this computer's game and collecting the games
 * that others advertise, by name, with the address and port that each listens on. Used from one worker
 * thread; the collected hosts may be read from any thread.
 */
final class Discovery implements ServiceListener {
  static final String SERVICE_TYPE = "_dovrin._tcp.local.";
  private static final int RESOLVE_TIMEOUT_MILLIS = 1000;

  private final Map<String, String> hosts = new ConcurrentHashMap<>();
  private JmDNS mdns;

  /** Starts listening on the WiFi interface; does nothing when already listening. */
  void open() throws IOException {
    if (mdns != null) return;
    mdns = JmDNS.create(address(), "dovrin");
    mdns.addServiceListener(SERVICE_TYPE, this);
  }

  void close() {
    hosts.clear();
    if (mdns == null) return;
    mdns.unregisterAllServices();
    try {
      mdns.close();
    } catch (IOException e) {
      Log.debug("WiFi", "closed with " + e);
    }
    mdns = null;
  }

  void advertise(String name, int port) throws IOException {
    open();
    mdns.registerService(ServiceInfo.create(SERVICE_TYPE, name, port, "Dovrin"));
  }

  void stopAdvertising() {
    if (mdns != null) mdns.unregisterAllServices();
  }

  /** The hosts whose name contains the text, by name, sorted: each "address:port", or its address alone. */
  Map<String, String> hostsNamed(String text) {
    final Map<String, String> found = new LinkedHashMap<>();
    hosts.keySet().stream().sorted().filter(name -> name.contains(text)).forEach(name -> found.put(name, hosts.get(name)));
    return found;
  }

  @Override
  public void serviceAdded(ServiceEvent event) {
    event.getDNS().requestServiceInfo(event.getType(), event.getName(), RESOLVE_TIMEOUT_MILLIS);
  }

  @Override
  public void serviceRemoved(ServiceEvent event) {
    hosts.remove(event.getName());
  }

  @Override
  public void serviceResolved(ServiceEvent event) {
    final ServiceInfo info = event.getInfo();
    final String[] addresses = info.getHostAddresses();
    if (addresses.length > 0) hosts.put(event.getName(), endpoint(addresses[0], info.getPort()));
  }

  /** The address and port of a game, "address:port"; the address alone when the game gave no port. */
  static String endpoint(String address, int port) {
    return port > 0 ? address + ":" + port : address;
  }

  /** The address from the settings, or else the first IPv4 address of an interface that is up. */
  private static InetAddress address() throws IOException {
    final String chosen = Settings.text(Settings.WIFI_ADDRESS, null);
    if (chosen != null) return InetAddress.getByName(chosen);
    for (NetworkInterface face : Collections.list(NetworkInterface.getNetworkInterfaces())) {
      if (!usable(face)) continue;
      for (InetAddress address : Collections.list(face.getInetAddresses())) {
        if (address instanceof Inet4Address) return address;
      }
    }
    return InetAddress.getLocalHost();
  }

  private static boolean usable(NetworkInterface face) throws SocketException {
    return face.isUp() && !face.isLoopback() && face.supportsMulticast();
  }
}
