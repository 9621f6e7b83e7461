/*
 * Turns a message into a compact string of bytes and back. Both directions walk the fields through
 * the same visitFields, one with a writer that appends to a string, the other with a reader that
 * consumes its input from the front. The visitors add no field names or types, so both sides must
 * visit the same fields in the same order.
 */
#include <bit>
#include <cmath>

#include "protocol/Message.h"

namespace {

// A number travels seven bits to a byte, the lowest first; the eighth bit says that more follow.
constexpr int kBitsPerByte = 7;
constexpr uint8_t kMore = 0x80;

class WireWriter final : public protocol::FieldVisitor {
public:
    void integer(int64_t& value, const IntegerType&) override {
        // The sign moves to the lowest bit, so that small negative numbers stay short.
        const uint64_t doubled = static_cast<uint64_t>(value) << 1;
        // -3 doubles to -6, whose complement is 5; 3 becomes 6. An odd number therefore marks a
        // negative value.
        put(value < 0 ? ~doubled : doubled);
    }
    void real(double& value) override { put(std::bit_cast<uint64_t>(value)); }
    void flag(bool& value) override { put(value); }
    void text(std::string& value) override {
        put(value.size());
        bytes_ += value;
    }
    bool present(bool held) override {
        put(held);
        return held;
    }

    std::string take() { return std::move(bytes_); }

private:
    void put(uint64_t number) {
        // 300 goes out as 0xAC 0x02: its low seven bits, 0x2C, with the mark, then 300 >> 7 = 2.
        // The cast drops the higher bits.
        for (; number >= kMore; number >>= kBitsPerByte) bytes_ += static_cast<char>(number | kMore);
        bytes_ += static_cast<char>(number);
    }

    std::string bytes_;
};

/// After the first fault everything reads as zero, which ends every list.
class WireReader final : public protocol::FieldVisitor {
public:
    explicit WireReader(std::string_view bytes) : rest_(bytes) {}

    void integer(int64_t& value, const IntegerType& type) override {
        const uint64_t folded = take();
        value = static_cast<int64_t>(folded & 1 ? ~(folded >> 1) : folded >> 1);
        // After a fault this fails whatever the range, so the value is 0 even where the type
        // excludes 0.
        if (!require(value >= type.lowest && value <= type.highest)) value = 0;
    }
    void real(double& value) override {
        value = std::bit_cast<double>(take());
        if (!require(std::isfinite(value))) value = 0;
    }
    void flag(bool& value) override { value = present(value); }
    void text(std::string& value) override {
        const uint64_t length = take();
        // The length must be checked before the cut, as remove_prefix past the end is undefined.
        // On a fault the string keeps what it held.
        if (!require(length <= rest_.size())) return;
        value = rest_.substr(0, length);
        rest_.remove_prefix(length);
    }
    bool present(bool) override {
        const uint64_t number = take();
        return require(number <= 1) && number == 1;
    }

    bool sound() const { return sound_; }

private:
    // Once false, the state stays false, so later fields cannot hide an earlier fault.
    bool require(bool condition) { return sound_ = sound_ && condition; }

    uint64_t take() {
        uint64_t number = 0;
        for (int shift = 0; require(shift < 64 && !rest_.empty()); shift += kBitsPerByte) {
            const auto byte = static_cast<uint8_t>(rest_.front());
            rest_.remove_prefix(1);
            const uint64_t bits = byte & ~kMore;
            // The tenth byte lands at shift 63, where one bit is left: 1 passes, but 2 would be
            // shifted out and is a fault.
            if (!require(bits << shift >> shift == bits)) break;
            number |= bits << shift;
            if (byte < kMore) return number;
        }
        return 0;
    }

    std::string_view rest_;
    bool sound_ = true;
};

}  // namespace

std::string Message::encode() const {
    WireWriter writer;
    const_cast<Message*>(this)->visitFields(writer);  // a writer leaves every value as it is
    return writer.take();
}

// Fields are overwritten while reading, so after a false result the message may be partly changed.
bool Message::decode(std::string_view bytes) {
    WireReader reader(bytes);
    visitFields(reader);
    return reader.sound();
}
