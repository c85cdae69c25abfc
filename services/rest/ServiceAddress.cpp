#include "services/rest/ServiceAddress.h"

#include "services/bridges/KRMAppSettingsBridge.h"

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
  std::string address = KRMAppSettingsBridge::text(propertyOf(service), "");
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

}  // namespace dovrin
