#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "store/PlotArray.h"

// The time texts at the positions of a drawing (ten positions a sample and more), each read as
// the text that was written there and an empty text where none was. A clock time "hh:mm:ss" of
// the day is kept as a number and read as the program's shared text of it, equal to the one
// written; any other text is kept aside. A day's drawing so writes 4 bytes a position instead
// of a text's 24: its first drawing touches a sixth of the memory for its times.
namespace store {

class PlotTimes {
public:
    using value_type = QString;
    using size_type = std::size_t;
    // What a position holds: 0 an empty text, 1 to 86,400 a clock time (its seconds + 1), from
    // kFirstOther on the texts kept aside.
    using Code = std::uint32_t;
    static constexpr Code kEmptyCode = 0;

    // A position to write, as a text's reference writes it.
    class Ref {
    public:
        Ref(PlotTimes& times, std::size_t index) : m_times(times), m_index(index) {}
        Ref(const Ref&) = default;
        Ref& operator=(const QString& text) {
            m_times.set(m_index, text);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = QString(other); }
        operator QString() const { return std::as_const(m_times)[m_index]; }
        bool isEmpty() const { return QString(*this).isEmpty(); }
        bool isNull() const { return QString(*this).isNull(); }
        friend bool operator==(const Ref& a, const QString& b) { return QString(a) == b; }
        friend bool operator==(const Ref& a, const char* b) { return QString(a) == QString(b); }

    private:
        PlotTimes& m_times;
        std::size_t m_index;
    };

    using const_iterator = IndexIterator<PlotTimes, QString, QString>;

    std::size_t size() const { return m_codes.size(); }
    bool empty() const { return m_codes.empty(); }

    QString operator[](std::size_t i) const { return textOf(m_codes[i]); }
    Ref operator[](std::size_t i) { return {*this, i}; }
    QString at(std::size_t i) const { return textOf(m_codes.at(i)); }
    Ref at(std::size_t i) {
        std::as_const(m_codes).at(i);
        return {*this, i};
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // As the plot arrays of texts dimension, grow and write.
    void assign(std::size_t count, const QString& text);
    void resize(std::size_t count);
    void clear();
    void push_back(const QString& text);
    // As PlotArray's: room for `capacity` positions, the first `touched` written empty, the
    // texts read unchanged.
    void prepare(std::size_t capacity, std::size_t touched) { m_codes.prepare(capacity, touched); }
    void set(std::size_t i, const QString& text) { m_codes[i] = codeOf(text); }

    // A writer of many positions at once, as PlotArray's: it writes codeOf() or clockCode() at
    // each position it sets below `end`.
    Code* beginWrite(std::size_t end) {
        m_writing = true;
        return m_codes.beginWrite(end);
    }
    // The same as PlotArray's beginWriteOver(), staleFrom() and staleEnd().
    Code* beginWriteOver(std::size_t end) {
        m_writing = true;
        return m_codes.beginWriteOver(end);
    }
    std::size_t staleFrom() const { return m_codes.staleFrom(); }
    std::size_t staleEnd() const { return m_codes.staleEnd(); }
    void endWrite(std::size_t end) {
        m_codes.endWrite(end);
        m_writing = false;
    }
    static constexpr Code clockCode(int seconds) { return Code(seconds) + 1; }
    // The code of a text; a text that is no clock time is kept aside for it.
    Code codeOf(const QString& text);

    friend bool operator==(const PlotTimes& a, const PlotTimes& b);

private:
    static constexpr Code kFirstOther = 86401;

    QString textOf(Code code) const;
    Code otherCode(const QString& text);
    void keepOnlyHeldOthers();

    PlotArray<Code> m_codes;
    std::vector<QString> m_others;
    // While a writer holds the codes, the texts aside are only added to.
    bool m_writing = false;
};

}  // namespace store
