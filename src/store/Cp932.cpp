#include "store/Cp932.h"

#include "store/TimeText.h"

#include <iconv.h>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>

namespace store::cp932 {

namespace {

// One iconv descriptor per direction and thread, opened on first use and closed with the
// thread, so no conversion state is ever shared.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (isOpen()) {
            iconv_close(m_cd);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts input whole. A sequence that cannot be converted stands as replacement in the
    // output, and skipLength(position, bytes left) tells how many input bytes it takes. Without
    // a converter (the C library lacks CP932) every character is replaced.
    template <typename SkipLength>
    QByteArray convert(const QByteArray& input, const QByteArray& replacement,
                       SkipLength skipLength) const {
        QByteArray output;
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = static_cast<size_t>(input.size());
        if (isOpen()) {
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result =
                isOpen() ? iconv(m_cd, &in, &inLeft, &out, &outLeft) : static_cast<size_t>(-1);
            const int error = isOpen() ? errno : EILSEQ;
            output.append(buffer, out - buffer);
            if (result != static_cast<size_t>(-1) || error == E2BIG) {
                continue;
            }
            // EILSEQ, or EINVAL for a sequence cut off at the end of the input.
            const size_t skip = error == EINVAL ? inLeft : std::min(skipLength(in, inLeft), inLeft);
            output.append(replacement);
            in += skip;
            inLeft -= skip;
        }
        return output;
    }

    bool isOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

const Converter& toCp932() {
    thread_local const Converter converter("CP932", "UTF-8");
    return converter;
}

// To UTF-16 in the host's byte order, so a decode writes straight into its QString.
iconv_t toUtf16() {
    thread_local const Converter converter(
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", "CP932");
    return converter.handle();
}

// The text of bytes, ended at the first zero byte when toZero, in one pass over the ASCII
// bytes that make up most fields; iconv takes over at the first byte that is not ASCII.
QString decodeUpTo(QByteArrayView bytes, bool toZero) {
    if (bytes.isEmpty() || (toZero && bytes.front() == '\0')) {
        return {};
    }
    const iconv_t cd = toUtf16();
    // No character takes more than one UTF-16 unit or fewer than one byte, so the text fits.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* units = reinterpret_cast<char16_t*>(text.data());
    qsizetype done = 0;
    // The code page keeps every ASCII byte as it is, and most fields hold nothing else.
    while (cd != reinterpret_cast<iconv_t>(-1) && done < bytes.size() &&
           static_cast<unsigned char>(bytes[done]) < 0x80) {
        if (toZero && bytes[done] == '\0') {
            text.truncate(done);
            return text;
        }
        units[done] = static_cast<char16_t>(bytes[done]);
        ++done;
    }
    if (toZero) {
        const qsizetype zero = bytes.indexOf('\0', done);
        bytes = bytes.first(zero < 0 ? bytes.size() : zero);
    }
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fill_n(units, bytes.size(), char16_t{0xFFFD});
        text.truncate(bytes.size());
        return text;
    }
    if (done == bytes.size()) {
        text.truncate(done);
        return text;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data()) + done;
    size_t inLeft = static_cast<size_t>(bytes.size() - done);
    char* out = reinterpret_cast<char*>(units + done);
    size_t outLeft = inLeft * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) {
            continue;
        }
        // EILSEQ skips the bad byte; EINVAL is a sequence cut off at the end of the input.
        const size_t skip = errno == EINVAL ? inLeft : 1;
        *reinterpret_cast<char16_t*>(out) = 0xFFFD;
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        in += skip;
        inLeft -= skip;
    }
    text.truncate(reinterpret_cast<char16_t*>(out) - units);
    return text;
}

// True for the first byte of a double-byte character.
bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Length of the UTF-8 character at p; the input comes from QString::toUtf8, so it is valid.
size_t utf8Length(const char* p, size_t left) {
    const auto lead = static_cast<unsigned char>(*p);
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return std::min(length, left);
}

}  // namespace

QByteArray encode(const QString& text) {
    return toCp932().convert(text.toUtf8(), QByteArrayLiteral("?"), utf8Length);
}

QString decode(QByteArrayView bytes) {
    return decodeUpTo(bytes, false);
}

QString decodeToZero(QByteArrayView field) {
    return decodeUpTo(field, true);
}

int byteLength(const QString& text) {
    return static_cast<int>(encode(text).size());
}

QByteArray toFixed(const QString& text, int n) {
    if (n <= 0) {
        return {};
    }
    QByteArray bytes = encode(text);
    if (bytes.size() > n) {
        qsizetype end = 0;
        while (end < bytes.size()) {
            const qsizetype next =
                isLeadByte(static_cast<unsigned char>(bytes[end])) ? end + 2 : end + 1;
            if (next > n) {
                break;
            }
            end = next;
        }
        bytes.truncate(end);
    }
    bytes.append(n - bytes.size(), ' ');
    return bytes;
}

QString fromFixed(QByteArrayView field) {
    const QString text = decodeToZero(field);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

QString fitText(const QString& text, int limit) {
    QString kept = trimBlanks(text);
    while (!kept.isEmpty() && byteLength(kept) > limit) {
        const bool pair = kept.size() >= 2 && kept.back().isLowSurrogate() &&
                          kept.at(kept.size() - 2).isHighSurrogate();
        kept.chop(pair ? 2 : 1);
        kept = trimBlanks(kept);
    }
    return kept;
}

}  // namespace store::cp932
