/*
 * Turns typed reads and writes into calls on the engine's store, which is used here for ints,
 * floats and strings. Bools travel as ints, doubles and dates as text, so they go through the int
 * and string methods. A setter writes first and flushes through Save only when asked to; the two
 * deletes flush every time.
 */
#include "core/progress/custom_prefs.h"

#include "core/extensions/strings.h"
#include "engine/storage/store.h"

namespace game {
namespace {

// Enough digits for a double to read back bit for bit.
constexpr auto DOUBLE_FORMAT_SPECIFIER = "{:.17G}";

int ToStoredInt(bool value) {
    return value ? CustomPrefs::BOOL_TRUE_INT_VALUE : CustomPrefs::BOOL_FALSE_INT_VALUE;
}

}  // namespace

bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default becomes 1 or 0 as well, so a missing key gives it back unchanged. A stored 2
    // reads as false, even when the default is true.
    return GetInt(key, ToStoredInt(defaultValue)) == BOOL_TRUE_INT_VALUE;
}

int CustomPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store::GetInt(key, defaultValue);
}

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float value = Store::GetFloat(key, defaultValue);
    // NaN or infinity would spread through later sums, so the default replaces it. The default
    // itself is not checked.
    return std::isfinite(value) ? value : defaultValue;
}

double CustomPrefs::GetDouble(std::string_view key, double defaultValue) {
    // Text that does not parse gives no value, and the default steps in.
    return ParseDouble(GetString(key)).value_or(defaultValue);
}

DateTime CustomPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    return Extensions::ToDateTime(GetString(key), defaultValue);
}

std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store::GetString(key, defaultValue);
}

void CustomPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, ToStoredInt(value), isSaveImmediately);
}

void CustomPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Store::SetInt(key, value);
    if (isSaveImmediately) Save();
}

void CustomPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Store::SetFloat(key, value);
    if (isSaveImmediately) Save();
}

void CustomPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    // With 17 significant digits, 0.1 is stored as 0.10000000000000001.
    SetString(key, fmt::format(DOUBLE_FORMAT_SPECIFIER, value), isSaveImmediately);
}

void CustomPrefs::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    SetString(key, Extensions::ToBinaryString(value), isSaveImmediately);
}

void CustomPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    Store::SetString(key, value);
    if (isSaveImmediately) Save();
}

bool CustomPrefs::HasKey(std::string_view key) {
    return Store::HasKey(key);
}

void CustomPrefs::DeleteKey(std::string_view key) {
    Store::DeleteKey(key);
    Save();
}

void CustomPrefs::DeleteAll() {
    Store::DeleteAll();
    Save();
}

void CustomPrefs::Save() {
    Store::Flush();
}

}  // namespace game
