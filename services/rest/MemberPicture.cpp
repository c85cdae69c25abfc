/*
 * Works out a member's picture address and file, and downloads the picture when the file does not
 * already hold one. `memberPicture` derives both from a member object, and `fetchMemberPicture`
 * takes them from there. `fetchSocialPicture` needs one request more, to learn the address, before
 * both paths meet in `download` and `savePicture`. The file itself is the only record of what has
 * been fetched.
 */
#include "services/rest/MemberPicture.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/backend/http/HttpClient.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"
#include "services/rest/JsonReader.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr int kSocialIdPiece = 3;
constexpr std::string_view kNull = "null";
constexpr char kPartEnding[] = ".part";
constexpr std::string_view kAnimated = ".gif";

bool isSafeName(std::string_view name) {
  // These two pass the character test below but name folders, not files.
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
    if (!safe) return false;
  }
  return true;
}

/// A path that `pictureFile` could have made.
bool isPictureFile(std::string_view path) {
  const std::string& folder = engine::FileUtils::getInstance().getWritablePath();
  // What follows the folder must be one plain name, so a path with a further "/" is refused.
  return !folder.empty() && path.starts_with(folder) && isSafeName(path.substr(folder.size()));
}

bool holdsPicture(const std::string& path) {
  // Existence is not enough: a file that does not decode counts as absent and is fetched again.
  return engine::FileUtils::getInstance().isFileExist(path) && !engine::ImageCodec::decodeFile(path).empty();
}

/// Writes beside the file and renames over it, so that a reader never sees half a picture.
bool savePicture(const engine::HttpResponse& response, const MemberPicture& picture) {
  if (!response.succeeded()) return false;
  const engine::Image image = engine::ImageCodec::decodeBytes(response.body, picture.url);
  const std::string& path = picture.path;
  // A successful reply may still carry something other than a picture; it must not replace the
  // file.
  if (image.empty()) return false;
  const std::string part = path + kPartEnding;
  if (engine::ImageCodec::writeJpeg(image, part) && std::rename(part.c_str(), path.c_str()) == 0) return true;
  // Reached when the writing or the renaming failed, so no partial file stays behind.
  std::remove(part.c_str());
  engine::log("could not save the picture {}", path);
  return false;
}

// True for the empty text too; a profile without a picture holds a single blank as its address.
bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void send(const std::string& url, engine::HttpRequest::Callback callback) {
  auto request = engine::create<engine::HttpRequest>();
  request->setUrl(url);
  request->setCallback(std::move(callback));
  engine::HttpClient::getInstance().send(request);
}

void download(const MemberPicture& picture, std::function<void(bool saved)> done) {
  // The picture is captured by value, because the caller's object may be gone when the reply
  // arrives.
  send(picture.url, [picture, done = std::move(done)](const engine::HttpResponse& response) {
    const bool saved = savePicture(response, picture);
    if (done) done(saved);
  });
}

/// Where the social network's picture service says the picture is; empty when it does not say, or when
/// the picture is animated.
std::string pictureAddressIn(const engine::HttpResponse& response) {
  const engine::Ref<engine::Dictionary> answer =
      response.succeeded() ? readJsonObject(response.body) : nullptr;
  const engine::Ref<engine::Dictionary> data = answer ? answer->getDictionary("data") : nullptr;
  std::string url = data ? data->getString("url") : "";
  if (url.empty()) engine::log("the social network's picture service named no picture");
  // The ending is looked for anywhere in the address, so one followed by a query is caught as
  // well.
  if (url.find(kAnimated) != std::string::npos) return {};
  return url;
}

}  // namespace

std::string pictureFile(std::string_view name) {
  const std::string& folder = engine::FileUtils::getInstance().getWritablePath();
  if (folder.empty() || !isSafeName(name)) return {};
  return folder + std::string(name);
}

std::string socialPictureId(std::string_view address) {
  int piece = 0;
  for (std::size_t start = 0; start <= address.size();) {
    const std::size_t end = std::min(address.find('/', start), address.size());
    if (end > start && ++piece == kSocialIdPiece) return std::string(address.substr(start, end - start));
    start = end + 1;
  }
  return {};
}

MemberPicture memberPicture(const engine::Dictionary& member, std::string_view storeEnding) {
  const std::string social = member.getString("FBImageURL");
  if (!social.empty() && social != kNull) {
    const std::string path = pictureFile(socialPictureId(social) + ".jpg");
    // A social address whose id makes no usable name ends here with no picture; "PhotoId" is not
    // tried instead.
    return path.empty() ? MemberPicture{} : MemberPicture{sizedSocialPictureUrl(social), path};
  }
  if (member.getLong("PhotoId") > 0) {
    const std::string photoId = member.getString("PhotoId");
    const std::string path = pictureFile(photoId + std::string(storeEnding));
    if (path.empty()) return {};
    return {storePictureUrl(photoId, member.getString("PhotoCode"), member.getString("PhotoExtension")),
            path};
  }
  return {};
}

// `done` is called only after `Requested`. With `None` or `Present` it is dropped unheard, so the
// caller must act on the returned value.
PictureFetch fetchMemberPicture(const MemberPicture& picture, std::function<void(bool saved)> done) {
  if (!isPictureFile(picture.path) || isBlank(picture.url)) return PictureFetch::None;
  if (holdsPicture(picture.path)) return PictureFetch::Present;
  download(picture, std::move(done));
  return PictureFetch::Requested;
}

PictureFetch fetchSocialPicture(std::string_view socialId, const std::string& path,
                                std::function<void(bool saved)> done) {
  if (!isPictureFile(path) || isBlank(socialId)) return PictureFetch::None;
  if (holdsPicture(path)) return PictureFetch::Present;
  // `Requested` promises only that the first request went out. The lambda is mutable so that
  // `done` can be moved on to the download; it is heard once, either here with false or at the
  // download's end.
  send(socialPictureUrl(socialId),
       [path, done = std::move(done)](const engine::HttpResponse& response) mutable {
         const std::string url = pictureAddressIn(response);
         if (url.empty()) {
           if (done) done(false);
           return;
         }
         download({url, path}, std::move(done));
       });
  return PictureFetch::Requested;
}

}  // namespace dovrin
