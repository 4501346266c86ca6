#include "store/Cp932.h"

#include "store/TimeText.h"

#include <iconv.h>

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

private:
    iconv_t m_cd;
};

const Converter& toCp932() {
    thread_local const Converter converter("CP932", "UTF-8");
    return converter;
}

const Converter& fromCp932() {
    thread_local const Converter converter("UTF-8", "CP932");
    return converter;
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

QString decode(const QByteArray& bytes) {
    // The code page keeps every ASCII byte as it is, and most fields hold nothing else.
    if (!bytes.isEmpty() && fromCp932().isOpen() &&
        std::all_of(bytes.cbegin(), bytes.cend(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return QString::fromLatin1(bytes);
    }
    const QByteArray utf8 = fromCp932().convert(bytes, QByteArrayLiteral("\xEF\xBF\xBD"),
                                                [](const char*, size_t) { return size_t{1}; });
    return QString::fromUtf8(utf8);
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

QString fromFixed(const QByteArray& field) {
    const qsizetype zero = field.indexOf('\0');
    const QString text = decode(zero < 0 ? field : field.left(zero));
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
