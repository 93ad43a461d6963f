#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace verdantia {

/// A growable buffer of untagged little-endian values: a writer appends them, a reader takes them back in that order.
/// A read that fails, and a negative count or position, give false.
class DataBuffer {
public:
    virtual ~DataBuffer() = default;

    int GetCapacity() const { return capacity; }
    int GetLength() const { return length; }
    int GetReadPos() const { return readPosition; }
    int GetUnreadLength() const { return readPosition < length ? length - readPosition : 0; }
    const std::uint8_t* GetData() const { return block.data(); }

    // Writing

    bool StoreByte(const std::uint8_t& value) { return Store(value); }
    bool StoreChar(const char& value) { return Store(value); }
    bool StoreBool(const bool& value) { return StoreByte(value ? 1 : 0); }
    bool StoreShort(const std::int16_t& value) { return Store(value); }
    bool StoreUShort(const std::uint16_t& value) { return Store(value); }
    bool StoreLong(const std::int32_t& value) { return Store(value); }
    bool StoreULong(const std::uint32_t& value) { return Store(value); }
    bool StoreLong64(const std::int64_t& value) { return Store(value); }
    bool StoreFloat(const float& value) { return Store(value); }
    bool StoreDouble(const double& value) { return Store(value); }
    /// The text, then a zero byte.
    bool StoreString(const char* text) { return StoreText(text, '\0'); }
    bool StoreString(const std::string& text) { return StoreString(text.c_str()); }
    /// The text, then a line feed.
    bool StoreStringLine(const char* text) { return StoreText(text, '\n'); }
    bool StoreStringLine(const std::string& text) { return StoreStringLine(text.c_str()); }
    bool StoreBuffer(const void* source, int count);
    /// Reads the other buffer to its end; true only if that was all of it.
    bool StoreBuffer(DataBuffer& other);
    /// Forgets the content, but neither the block nor the read position.
    void BeginWriting() { length = 0; }
    /// Appends `count` bytes for the caller to fill; null when refused.
    std::uint8_t* PrepareWriteAccess(int count);

    // Reading

    bool GetByte(std::uint8_t& value) { return Get(value); }
    bool GetChar(char& value) { return Get(value); }
    bool GetBool(bool& value);
    bool GetShort(std::int16_t& value) { return Get(value); }
    bool GetUShort(std::uint16_t& value) { return Get(value); }
    bool GetLong(std::int32_t& value) { return Get(value); }
    bool GetULong(std::uint32_t& value) { return Get(value); }
    bool GetLong64(std::int64_t& value) { return Get(value); }
    bool GetFloat(float& value) { return Get(value); }
    bool GetDouble(double& value) { return Get(value); }
    /// Up to a zero byte or a line feed, neither of which is kept. The destination holds `max` + 1 characters and is
    /// always terminated; a longer text loses the character at `max` and goes on in the next read.
    bool GetString(char* destination, int max);
    /// Up to a zero byte, or up to and with a line feed.
    bool GetString(std::string& text);
    /// With a null destination the bytes are skipped, and the result is false.
    bool GetBuffer(void* destination, int count);
    bool GetBuffer(DataBuffer& other, int count);
    /// The whole content, so only from read position 0.
    bool GetBuffer(DataBuffer& other) { return GetBuffer(other, length); }
    bool SetReadPos(int position);
    /// Passes over `count` bytes and points at them; null when there are fewer.
    const std::uint8_t* PrepareReadAccess(int count);

    // Memory

    /// Grows the block, to hold at least `extra` more bytes.
    bool Resize(int extra);
    /// Shrinks the block to the content; false when there is none.
    bool Refit();
    void Empty();

private:
    static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

    template <class Value>
    bool Store(const Value& value) {
        return Append(&value, sizeof value);
    }

    template <class Value>
    bool Get(Value& value) {
        return GetBuffer(&value, sizeof value);
    }

    bool Append(const void* source, int count);
    bool StoreText(const char* text, char terminator);
    bool CanRead(int count) const { return count >= 0 && count <= GetUnreadLength(); }
    void MoveToBlock(int size);

    int capacity = 0;
    int length = 0;
    int readPosition = 0;
    std::vector<std::uint8_t> block;
    float growthFactor = 2;
};

} // namespace verdantia
