#include "platform/device.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/app_info.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace nuvora {
namespace {

constexpr int64_t kLowMemoryBytes = int64_t{256} << 20;
/// From this size on, a block is mapped by itself: a graphics page of 1024 texels a side and the largest pictures are.
/// The buffers that a frame fills and frees stay below it, as mapping and faulting them in anew each frame costs more
/// processor time than they would save.
constexpr int kLargeBlockBytes = 4 << 20;

struct Named {
    std::string_view code;
    std::string_view name;
};

// Matched by prefix, so the longer codes come first.
constexpr Named kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_", "ChineseSimplified"},
    {"de_", "German"},
    {"en_", "English"},
    {"es_", "Spanish"},
    {"fr_", "French"},
    {"id_", "Indonesian"},
    {"it_", "Italian"},
    {"ja_", "Japanese"},
    {"ko_", "Korean"},
    {"nl_", "Dutch"},
    {"pl_", "Polish"},
    {"pt_", "Portuguese"},
    {"ru_", "Russian"},
    {"th_", "Thai"},
    {"tr_", "Turkish"},
    {"vi_", "Vietnamese"},
};

constexpr Named kRegions[] = {
    {"AR", "Argentina"},     {"AT", "Austria"},        {"AU", "Australia"}, {"BE", "Belgium"},     {"BR", "Brazil"},
    {"CA", "Canada"},        {"CH", "Switzerland"},    {"CN", "China"},     {"DE", "Germany"},     {"ES", "Spain"},
    {"FR", "France"},        {"GB", "United Kingdom"}, {"HK", "Hong Kong"}, {"ID", "Indonesia"},   {"IE", "Ireland"},
    {"IN", "India"},         {"IT", "Italy"},          {"JP", "Japan"},     {"KR", "South Korea"}, {"MX", "Mexico"},
    {"NL", "Netherlands"},   {"NZ", "New Zealand"},    {"PL", "Poland"},    {"PT", "Portugal"},    {"RU", "Russia"},
    {"SE", "Sweden"},        {"TH", "Thailand"},       {"TR", "Turkey"},    {"TW", "Taiwan"},      {"UA", "Ukraine"},
    {"US", "United States"}, {"VN", "Vietnam"},
};

std::string NameOf(std::span<const Named> table, std::string_view code, std::string_view fallback) {
    for (const Named& entry : table) {
        if (code.starts_with(entry.code)) return std::string(entry.name);
    }
    return std::string(fallback);
}

/// Language and country, such as "en_US".
std::string Locale() {
    std::string locale = Settings::GetString("device.locale");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    return locale.find('_') == std::string::npos ? "en_US" : locale;
}

std::string FirstLine(const char* path) {
    const std::string text = Files::Read(path).value_or("");
    return text.substr(0, text.find('\n'));
}

int64_t Kilobytes(const char* path, const std::string& field) {
    const std::string text = Files::Read(path).value_or("");
    const size_t position = text.find(field);
    if (position == std::string::npos) throw std::runtime_error("No " + field + " in " + path);
    return std::atoll(text.c_str() + position + field.size());
}

}  // namespace

std::string Device::Id() {
    if (std::string id = Settings::GetString("device.id"); !id.empty()) return id;
    // The machine's id is confidential: only a digest that is specific to this game may leave.
    return Crypto::HmacSha256Hex(FirstLine("/etc/machine-id"), AppInfo::Identifier()).substr(0, 16);
}

std::string Device::Model() {
    const std::string model = FirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystem() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

RegionInfo Device::Region() {
    const std::string locale = Locale();
    const std::string code = locale.substr(locale.find('_') + 1, 2);
    return {code, NameOf(kRegions, code, code)};
}

std::string Device::Language() { return NameOf(kLanguages, Locale(), "Unknown"); }

MemoryInfo Device::SystemMemory() {
    const int64_t available = Kilobytes("/proc/meminfo", "MemAvailable:") * 1024;
    return {available, available < kLowMemoryBytes};
}

// The resident size: the proportional one takes milliseconds to work out.
int64_t Device::ProcessMemoryKb() { return Kilobytes("/proc/self/status", "VmRSS:"); }

// The allocator keeps the gaps between blocks still in use, and each level leaves some.
void Device::ReturnFreeMemory() { malloc_trim(0); }

void Device::ReturnLargeBlocksAtOnce() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

}  // namespace nuvora
