/*
 * Keeps one store for each name, with a separate map of encoded text for each value type. Setters
 * encode through the shared EncryptHelper and replace the entry; getters look it up and decode it
 * on each call. Every access passes its key through checked, which logs an empty name but lets the
 * operation go on.
 */
#include "model/MemoryProtect.h"

#include "engine/core/Log.h"
#include "model/EncryptHelper.h"

namespace {

const EncryptHelper& codec() {
    return *EncryptHelper::getInstance();
}

/// Reports an empty name, which is a mistake of the caller's but works like any other key.
const MemoryProtect::Key& checked(const MemoryProtect::Key& key, const char* operation) {
    // get_if gives null for a number key, so only names are tested.
    if (const auto* name = std::get_if<std::string>(&key); name && name->empty()) {
        engine::log::error("Assert failed: %s", "MemoryProtect Error : key不能为空字符串!");
        engine::log::error("in Classes/MemoryProtect, %s", operation);
    }
    return key;
}

}  // namespace

MemoryProtect* MemoryProtect::getInstanceByKey(const std::string& name) {
    // A new name gets an empty Ref in the map, and the reference lets the next line fill that same
    // entry.
    engine::Ref<MemoryProtect>& store = _mpString[name];
    if (!store) store = create();
    return store.get();
}

int MemoryProtect::getInt(const Key& key) {
    // Looking up an unset key adds an empty entry. It is tested for because decryptToInt gives -1
    // for empty text, while an unset number must read as 0.
    const std::string& encoded = ints_[checked(key, __func__)];
    return encoded.empty() ? 0 : codec().decryptToInt(encoded);
}

std::string MemoryProtect::getString(const Key& key) {
    return codec().decryptToString(strings_[checked(key, __func__)]);
}

bool MemoryProtect::getBool(const Key& key) {
    return codec().decryptToBool(bools_[checked(key, __func__)]);
}

float MemoryProtect::getFloat(const Key& key) {
    return codec().decryptToFloat(floats_[checked(key, __func__)]);
}

char MemoryProtect::getChar(const Key& key) {
    return codec().decryptToChar(chars_[checked(key, __func__)]);
}

void MemoryProtect::setInt(const Key& key, int value) {
    ints_[checked(key, __func__)] = codec().intToEncrypt(value);
}

void MemoryProtect::setString(const Key& key, const std::string& value) {
    strings_[checked(key, __func__)] = codec().stringToEncrypt(value);
}

void MemoryProtect::setBool(const Key& key, bool value) {
    bools_[checked(key, __func__)] = codec().boolToEncrypt(value);
}

void MemoryProtect::setFloat(const Key& key, float value) {
    floats_[checked(key, __func__)] = codec().floatEncrypt(value);
}

void MemoryProtect::setChar(const Key& key, char value) {
    chars_[checked(key, __func__)] = codec().charToEncrypt(value);
}
