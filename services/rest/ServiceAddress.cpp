#include "services/rest/ServiceAddress.h"

#include "services/jni/JavaCall.h"

namespace dovrin {
namespace {

/// The settings reach the Java side as system properties of these names.
const char* propertyOf(Service service) {
  switch (service) {
    case Service::Rest:
      return "dovrin.rest.address";
    case Service::Locations:
      return "dovrin.locations.address";
    case Service::MemberImages:
      return "dovrin.images.address";
    case Service::SocialPictures:
      return "dovrin.social.pictures.address";
  }
  return "";
}

}  // namespace

std::string serviceAddress(Service service) {
  static constexpr jni::JavaStaticMethod kGetProperty("java/lang/System", "getProperty",
                                                      "(Ljava/lang/String;)Ljava/lang/String;");
  std::string address = kGetProperty.callString(propertyOf(service));
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

}  // namespace dovrin
