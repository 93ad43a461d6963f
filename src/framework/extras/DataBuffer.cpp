#include "framework/extras/DataBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace verdantia {
namespace {

constexpr int kFirstCapacity = 2;
constexpr int kLargestCapacity = std::numeric_limits<int>::max();

} // namespace

// Writing

bool DataBuffer::Append(const void* source, int count) {
    std::uint8_t* place = PrepareWriteAccess(count);
    if (place) std::memcpy(place, source, count);
    return place != nullptr;
}

bool DataBuffer::StoreText(const char* text, char terminator) {
    return StoreBuffer(text, text ? static_cast<int>(std::strlen(text)) : 0) && StoreChar(terminator);
}

// Byte by byte, here and between buffers, so that the capacity doubles in steps instead of jumping to what is needed.
bool DataBuffer::StoreBuffer(const void* source, int count) {
    if (count < 0) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    return !source || std::all_of(bytes, bytes + count, [this](std::uint8_t byte) { return StoreByte(byte); });
}

bool DataBuffer::StoreBuffer(DataBuffer& other) {
    const bool whole = other.GetUnreadLength() == other.length;
    return other.GetBuffer(*this, other.GetUnreadLength()) && whole;
}

std::uint8_t* DataBuffer::PrepareWriteAccess(int count) {
    if (count < 0 || (count > capacity - length && !Resize(count))) return nullptr;
    length += count;
    return block.data() + (length - count);
}

// Reading

bool DataBuffer::GetBool(bool& value) {
    std::uint8_t byte = 0;
    if (!GetByte(byte)) return false;
    value = byte != 0;
    return true;
}

bool DataBuffer::GetString(char* destination, int max) {
    if (!destination || max < 0) return false;
    for (int i = 0;; ++i) {
        char character = '\0';
        const bool read = GetChar(character);
        const bool last = character == '\0' || character == '\n' || i == max;
        destination[i] = last ? '\0' : character;
        if (last) return read;
    }
}

bool DataBuffer::GetString(std::string& text) {
    text.clear();
    for (char character = '\0'; GetChar(character);) {
        if (character != '\0') text += character;
        if (character == '\0' || character == '\n') return true;
    }
    return false;
}

bool DataBuffer::GetBuffer(void* destination, int count) {
    if (!CanRead(count)) return false;
    const std::uint8_t* bytes = PrepareReadAccess(count);
    if (destination) std::copy_n(bytes, count, static_cast<std::uint8_t*>(destination));
    return destination != nullptr;
}

bool DataBuffer::GetBuffer(DataBuffer& other, int count) {
    if (!CanRead(count)) return false;
    for (std::uint8_t byte = 0; count > 0; --count)
        if (!GetByte(byte) || !other.StoreByte(byte)) return false;
    return true;
}

bool DataBuffer::SetReadPos(int position) {
    if (position < 0 || position > length) return false;
    readPosition = position;
    return true;
}

const std::uint8_t* DataBuffer::PrepareReadAccess(int count) {
    if (!CanRead(count)) return nullptr;
    const std::uint8_t* bytes = block.data() + std::min(readPosition, length);
    readPosition += count;
    return bytes;
}

// Memory

bool DataBuffer::Resize(int extra) {
    if (extra < 0 || extra > kLargestCapacity - length) return false;
    const double grown = capacity == 0 ? kFirstCapacity : growthFactor * static_cast<float>(capacity);
    MoveToBlock(std::max(static_cast<int>(std::min<double>(grown, kLargestCapacity)), length + extra));
    return true;
}

bool DataBuffer::Refit() {
    capacity = length;
    if (length > 0) MoveToBlock(length);
    return length > 0;
}

void DataBuffer::Empty() {
    length = readPosition = 0;
    MoveToBlock(0);
}

void DataBuffer::MoveToBlock(int size) {
    std::vector<std::uint8_t> moved(size);
    std::copy_n(block.begin(), length, moved.begin());
    block = std::move(moved);
    capacity = size;
}

} // namespace verdantia
