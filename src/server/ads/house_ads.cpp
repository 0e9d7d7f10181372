/*
 * Reads a catalogue of ads and their pictures into memory once, then gives out ads in turn by
 * format and pictures by file name. The readers of single fields throw at the first fault, and the
 * constructor catches it for each entry, so one bad ad is skipped and the others stay. An ad is
 * listed after all its pictures have been read. Next moves the counters of turns, so threads that
 * share the object need a lock around it, as AdServer has.
 */
#include "server/ads/house_ads.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "base/log.h"

namespace dicehaven::server {
namespace {

// An ad must have its line in all of these; one missing language drops the whole ad.
constexpr const char* kLanguages[] = {"fa", "en", "ar", "es", "tr", "ru"};
constexpr std::string_view kPrecisions[] = {"unknown", "estimated", "publisher_provided", "precise"};
// No clip is longer; the ad screen counts down from here at most.
constexpr double kMostSeconds = 60;

// A member that is null counts as missing. So does any member of a value that is not an object,
// since find then gives the end.
const Json& Field(const Json& entry, const char* name) {
  const auto member = entry.find(name);
  if (member == entry.end() || member->is_null()) throw std::runtime_error(fmt::format("it lacks its {}", name));
  return *member;
}

std::string TextField(const Json& entry, const char* name) {
  const Json& value = Field(entry, name);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    throw std::runtime_error(fmt::format("its {} is not a text", name));
  }
  return value.get<std::string>();
}

// A file name of the catalogue's own folder, so that no entry can reach beyond it.
bool IsPlainFileName(std::string_view name) {
  // The permitted characters include no slash of either kind, and the ban on a leading dot rules
  // out "..". "offer-1.png" passes; "../offer.png" does not.
  return !name.empty() && name.front() != '.' && name.size() <= 128 && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

// Goes by the first bytes and not by the file's extension; null means neither PNG nor JPEG.
const char* PictureType(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
  if (bytes.starts_with("\xFF\xD8\xFF")) return "image/jpeg";
  return nullptr;
}

AdValue ValueField(const Json& entry) {
  const Json& value = Field(entry, "value");
  AdValue read{.currency = TextField(value, "currency"), .precision = TextField(value, "precision")};
  const Json& micros = Field(value, "micros");
  // A fraction is refused even when it is whole, such as 5.0, because JSON reads it as a floating
  // number.
  if (!micros.is_number_integer() || micros.get<int64_t>() < 0) throw std::runtime_error("its micros are no count");
  read.micros = micros.get<int64_t>();
  if (std::ranges::count(kPrecisions, read.precision) == 0) throw std::runtime_error("its precision is unknown");
  return read;
}

Json LineField(const Json& entry) {
  const Json& line = Field(entry, "line");
  if (!line.is_object()) throw std::runtime_error("its line is not one text per language");
  Json read = Json::object();
  // Copies the known languages alone, so further members of the line are dropped without a fault.
  for (const char* language : kLanguages) read[language] = TextField(line, language);
  return read;
}

HouseAd ReadAd(const Json& entry) {
  if (!entry.is_object()) throw std::runtime_error("it is not a JSON object");
  HouseAd ad{.name = TextField(entry, "name")};
  const auto format = AdFormatNamed(TextField(entry, "format"));
  if (!format) throw std::runtime_error("its format is unknown");
  ad.format = *format;
  const Json& seconds = Field(entry, "seconds");
  // Both ends are allowed, so 0 suits an ad without a running time.
  if (!seconds.is_number() || !(seconds.get<double>() >= 0 && seconds.get<double>() <= kMostSeconds)) {
    throw std::runtime_error("its seconds are no length of a clip");
  }
  ad.seconds = seconds.get<double>();
  const Json& frames = Field(entry, "frames");
  if (!frames.is_array() || frames.empty()) throw std::runtime_error("its frames are not a list of pictures");
  for (const Json& frame : frames) {
    if (!frame.is_string() || !IsPlainFileName(frame.get<std::string>())) {
      throw std::runtime_error("a frame is not the name of a file beside the catalogue");
    }
    ad.frames.push_back(frame.get<std::string>());
  }
  ad.line = LineField(entry);
  ad.value = ValueField(entry);
  return ad;
}

// All of them, or none when one fails.
std::map<std::string, std::string, std::less<>> ReadPictures(const std::filesystem::path& folder,
                                                             const std::vector<std::string>& frames) {
  std::map<std::string, std::string, std::less<>> pictures;
  for (const std::string& frame : frames) {
    auto bytes = ReadFile(folder / frame);
    if (!bytes) throw std::runtime_error(fmt::format("its frame {} cannot be read", frame));
    if (bytes->size() > HouseAds::kMostPictureBytes) {
      throw std::runtime_error(fmt::format("its frame {} is over 4 MB", frame));
    }
    if (!PictureType(*bytes)) throw std::runtime_error(fmt::format("its frame {} is no PNG or JPEG", frame));
    // A frame listed twice in one ad is read twice, and the first copy is kept.
    pictures.emplace(frame, std::move(*bytes));
  }
  return pictures;
}

// Names an entry that may itself be malformed, so it must not throw on a wrong type. Nameless
// entries are counted from 1: the first of the list is "number 1".
std::string NameForLog(const Json& entry, size_t index) {
  const auto name = entry.is_object() ? entry.find("name") : entry.end();
  if (entry.is_object() && name != entry.end() && name->is_string()) return name->get<std::string>();
  return fmt::format("number {}", index + 1);
}

}  // namespace

HouseAds::HouseAds(const std::string& catalogue_path) {
  const auto catalogue = ParseJson(ReadFile(catalogue_path).value_or(""));
  if (!catalogue || !catalogue->is_array()) {
    // The server still runs without a catalogue: Next then gives null, and loads are answered with
    // no fill.
    Log::Warning("No house ads: {} is not a JSON list of ads", catalogue_path);
    return;
  }
  const std::filesystem::path folder = std::filesystem::path(catalogue_path).parent_path();
  for (size_t index = 0; index < catalogue->size(); ++index) {
    const Json& entry = (*catalogue)[index];
    try {
      HouseAd ad = ReadAd(entry);
      // This must come before the ad is listed: if a frame cannot be read, the exception skips the
      // next line and the ad is never given out. A picture shared with an earlier ad keeps the
      // earlier copy.
      pictures_.merge(ReadPictures(folder, ad.frames));
      ads_.push_back(std::move(ad));
    } catch (const std::exception& fault) {
      Log::Warning("The house ad {} of {} is skipped: {}", NameForLog(entry, index), catalogue_path, fault.what());
    }
  }
}

// The pointer leads into ads_, which nothing here changes after the constructor, so it holds as
// long as this object. Null means that no ad fits.
const HouseAd* HouseAds::Next(AdFormat format) {
  // Both rewarded formats draw on the same ads and share one counter of turns.
  if (format == AdFormat::RewardedInterstitial) format = AdFormat::Rewarded;
  std::vector<const HouseAd*> fitting;
  for (const HouseAd& ad : ads_) {
    if (ad.format == format) fitting.push_back(&ad);
  }
  if (fitting.empty()) return nullptr;
  // With three fitting ads, the turns 0, 1, 2 and 3 give the first, second, third and again the
  // first.
  return fitting[turns_[format]++ % fitting.size()];
}

std::optional<HttpResponse> HouseAds::Picture(std::string_view name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return std::nullopt;
  // The type is not null here, since ReadPictures refuses any file whose type is unknown.
  return HttpResponse{200, found->second, PictureType(found->second)};
}

}  // namespace dicehaven::server
