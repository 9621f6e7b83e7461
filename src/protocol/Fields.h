#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "protocol/NameTable.h"

namespace protocol {

/// Walks the fields of a message in their declared order. A writer reads each value; a reader replaces it.
class FieldVisitor {
public:
    struct IntegerType {
        int64_t lowest, highest;
        NameTable names;  // empty unless the field is a named enumeration
    };

    virtual void integer(int64_t& value, const IntegerType& type) = 0;
    virtual void real(double& value) = 0;
    virtual void flag(bool& value) = 0;
    virtual void text(std::string& value) = 0;
    /// Whether a record that may be absent follows. A writer answers `held`.
    virtual bool present(bool held) = 0;

    virtual void beginRecord() {}
    /// Announces the record's next value.
    virtual void field(std::string_view /*name*/) {}
    virtual void endRecord() {}

    virtual void beginList() {}
    /// Whether another element follows. A writer answers `held`.
    virtual bool element(bool held) { return present(held); }
    virtual void endList() {}

    void visit(bool& value) { flag(value); }
    void visit(double& value) { real(value); }
    void visit(std::string& value) { text(value); }

    template <class T>
    void visit(T& value) {
        if constexpr (std::is_class_v<T>) {
            beginRecord();
            value.visitFields(*this);
            endRecord();
        } else {
            using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
            IntegerType type{Limits::min(), Limits::max(), {}};
            if constexpr (Named<T>) type.names = nameTable(value);
            auto number = static_cast<int64_t>(value);
            integer(number, type);
            value = static_cast<T>(number);
        }
    }

    template <class T>
    void visit(Ref<T>& record) {
        if (!present(bool(record))) return record.reset();
        if (!record) record = make<T>();
        visit(*record);
    }

    /// A list grows as its elements are read, so a peer cannot claim more of them than it sends.
    template <class T>
    void visit(std::vector<T>& list) {
        beginList();
        size_t count = 0;
        for (; element(count < list.size()); ++count) {
            if (count == list.size()) list.emplace_back();
            visit(list[count]);
        }
        while (list.size() > count) list.pop_back();
        endList();
    }

protected:
    ~FieldVisitor() = default;
};

}  // namespace protocol

/// Inside a class, declares up to 64 fields, each as `(Type, Name)`. A field gives `getName()`,
/// `setName(value)` and `editName()`, and starts as zero or empty. Its type is int, int64_t, an enumeration,
/// bool, double, std::string, a record, a `Ref` to a message (which may be absent) or a std::vector of any of
/// these but bool.
#define RECORD_FIELDS(...) PROTOCOL_FIELDS(, __VA_ARGS__)

/// Declares a value that is nested in messages: `RECORD(TitleInfo, (int, TitleID), (int, LeftTime));`
#define RECORD(Name, ...)           \
    class Name {                    \
        RECORD_FIELDS(__VA_ARGS__); \
    }

#define PROTOCOL_FIELDS(specifier, ...)                           \
    PROTOCOL_EACH(PROTOCOL_FIELD, __VA_ARGS__)                    \
    void visitFields(protocol::FieldVisitor& visitor) specifier { \
        PROTOCOL_EACH(PROTOCOL_VISIT, __VA_ARGS__)                \
    }                                                             \
    static_assert(true)

#define PROTOCOL_FIELD(Type, Name)  \
private:                            \
    Type Name##_{};                 \
                                    \
public:                             \
    const Type& get##Name() const { \
        return Name##_;             \
    }                               \
    Type& edit##Name() {            \
        return Name##_;             \
    }                               \
    void set##Name(Type value) {    \
        Name##_ = std::move(value); \
    }

#define PROTOCOL_VISIT(Type, Name) \
    visitor.field(#Name);          \
    visitor.visit(Name##_);

// Applies `macro` to each parenthesised argument. Every rescan by PROTOCOL_SCAN unrolls one more.
#define PROTOCOL_EACH(macro, ...) PROTOCOL_SCAN(PROTOCOL_STEP(macro, __VA_ARGS__))
#define PROTOCOL_STEP(macro, first, ...) \
    macro first __VA_OPT__(PROTOCOL_AGAIN PROTOCOL_CALL(macro, __VA_ARGS__))
#define PROTOCOL_AGAIN() PROTOCOL_STEP
#define PROTOCOL_CALL ()
#define PROTOCOL_SCAN(...) PROTOCOL_SCAN21(PROTOCOL_SCAN21(PROTOCOL_SCAN21(__VA_ARGS__)))
#define PROTOCOL_SCAN21(...) PROTOCOL_SCAN5(PROTOCOL_SCAN5(PROTOCOL_SCAN5(PROTOCOL_SCAN5(__VA_ARGS__))))
#define PROTOCOL_SCAN5(...) PROTOCOL_SCAN1(PROTOCOL_SCAN1(PROTOCOL_SCAN1(PROTOCOL_SCAN1(__VA_ARGS__))))
#define PROTOCOL_SCAN1(...) __VA_ARGS__
