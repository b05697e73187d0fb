#include "core/text/rtf_list_codec.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto {
namespace {

// The code page the old version's documents declare and the one we write: Chinese (GBK).
constexpr int kWriterCodePage = 936;
// RTF's own default when a document declares none.
constexpr int kDefaultCodePage = 1252;
// Real documents nest a handful of groups; beyond this depth groups are only counted, their content dropped,
// so hostile nesting costs neither stack nor memory.
constexpr std::size_t kMaxGroupDepth = 256;
// A \ucN larger than this is nonsense; bounding it keeps one control word from hiding the whole document.
constexpr long kMaxUnicodeSkip = 64;

// One iconv conversion direction, closed with the object.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (valid())
            iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Converts `in`; a byte sequence the source code page does not define becomes U+FFFD (as UTF-8) and
    // the conversion goes on after it. The target must be UTF-8 for that replacement to be right.
    // Returns false only when the output could not be produced at all.
    std::string convertLenient(std::string_view in) {
        std::string out(in.size() * 3 + 16, '\0');
        char* src = const_cast<char*>(in.data()); // iconv's signature; the input is not written
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        auto grow = [&](std::size_t atLeast) {
            const std::size_t used = static_cast<std::size_t>(dst - out.data());
            out.resize(std::max(out.size() * 2, used + atLeast + 16));
            dst = out.data() + used;
            dstLeft = out.size() - used;
        };
        reset();
        while (srcLeft > 0) {
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG) {
                grow(16);
                continue;
            }
            // EILSEQ (undefined sequence) or EINVAL (cut off at the end): replace one byte and go on.
            if (dstLeft < 3)
                grow(3);
            std::memcpy(dst, "\xEF\xBF\xBD", 3);
            dst += 3;
            dstLeft -= 3;
            ++src;
            --srcLeft;
            reset();
        }
        out.resize(static_cast<std::size_t>(dst - out.data()));
        return out;
    }

    // Strict conversion: nullopt when any part of `in` cannot be converted.
    std::optional<std::string> convertStrict(std::string_view in) {
        std::string out(in.size() * 4 + 16, '\0');
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        reset();
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        out.resize(static_cast<std::size_t>(dst - out.data()));
        return out;
    }

private:
    iconv_t cd_;
};

// iconv's name for a Windows code page number; empty when there is none.
std::string iconvNameForCodePage(int codePage) {
    switch (codePage) {
    case 65001:
        return "UTF-8";
    case 10000:
        return "MACINTOSH";
    case 54936:
        return "GB18030";
    case 20936:
        return "GB2312";
    default:
        break;
    }
    if (codePage <= 0 || codePage > 99999)
        return {};
    return "CP" + std::to_string(codePage);
}

// Code page of a font's \fcharsetN; 0 means "the document's code page" (ANSI, default, symbol, unknown).
int codePageOfCharset(long charset) {
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

// Destinations whose content is never document text. Sorted for binary search.
constexpr auto kSkippedDestinations = std::to_array<std::string_view>({
    "annotation", "atnauthor", "atnid", "author", "bkmkend", "bkmkstart", "buptim", "colorschememapping",
    "colortbl", "comment", "creatim", "datastore", "doccomm", "docvar", "filetbl", "fldinst", "footer",
    "footerf", "footerl", "footerr", "footnote", "generator", "header", "headerf", "headerl", "headerr",
    "info", "latentstyles", "listoverridetable", "listtable", "nonshppict", "object", "operator",
    "pgdsctbl", "pict", "revtbl", "rsidtbl", "shpinst", "stylesheet", "themedata", "xmlnstbl",
});
static_assert(std::is_sorted(kSkippedDestinations.begin(), kSkippedDestinations.end()));

bool isSkippedDestination(std::string_view word) {
    return std::binary_search(kSkippedDestinations.begin(), kSkippedDestinations.end(), word);
}

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Single pass over the document with an explicit group stack (no recursion, whatever the nesting).
class RtfReader {
public:
    explicit RtfReader(QByteArrayView data) : p_(data.data()), end_(data.data() + data.size()) {
        out_.reserve(std::min<qsizetype>(data.size(), 1 << 26));
    }

    std::optional<QString> read() {
        // 1. A document starts with "{\rtf", possibly after a byte-order mark and white space.
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            p_ += 3;
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n'))
            ++p_;
        if (end_ - p_ < 5 || std::memcmp(p_, "{\\rtf", 5) != 0)
            return std::nullopt;

        // 2. Tokens until the outermost group closes or the data ends (a truncated file keeps its text).
        while (p_ < end_ && !done_) {
            const auto c = static_cast<unsigned char>(*p_++);
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                textByte(c);
                break;
            }
        }
        flush();
        return out_;
    }

private:
    enum class Dest : unsigned char { Text, Skip, FontTable };
    struct Group {
        Dest dest = Dest::Text;
        long uc = 1;    // fallback characters after \uN
        long font = -1; // -1: the document's default font
    };

    void openGroup() {
        skipPending_ = 0;
        if (stack_.size() >= kMaxGroupDepth) {
            ++overflow_;
            return;
        }
        stack_.push_back(cur_);
    }

    void closeGroup() {
        skipPending_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty()) {
            done_ = true;
            return;
        }
        cur_ = stack_.back();
        stack_.pop_back();
        if (stack_.empty())
            done_ = true; // the document's own group closed; anything after it is not part of it
    }

    bool inText() const { return overflow_ == 0 && cur_.dest == Dest::Text; }

    // A \uN fallback character, a plain character or a control: returns true when it is swallowed.
    bool swallowedAsFallback() {
        if (skipPending_ <= 0)
            return false;
        --skipPending_;
        return true;
    }

    void textByte(unsigned char b) {
        if (swallowedAsFallback() || !inText())
            return;
        const int cp = effectiveCodePage();
        if (!pending_.empty() && cp != pendingCp_)
            flush();
        pendingCp_ = cp;
        pendingNeedsDecoding_ = pendingNeedsDecoding_ || b >= 0x80 || b < 0x20;
        pending_.push_back(static_cast<char>(b));
    }

    void textUnit(char16_t unit) {
        if (!inText())
            return;
        flush();
        out_.append(QChar(unit));
    }

    void control() {
        if (p_ >= end_)
            return;
        const auto c = static_cast<unsigned char>(*p_);
        if (!isLetter(c)) {
            ++p_;
            controlSymbol(c);
            return;
        }
        const char* wordStart = p_;
        while (p_ < end_ && isLetter(static_cast<unsigned char>(*p_)))
            ++p_;
        const std::string_view word(wordStart, static_cast<std::size_t>(p_ - wordStart));
        bool hasParam = false;
        long param = 0;
        if (p_ < end_ && (*p_ == '-' || isDigit(static_cast<unsigned char>(*p_)))) {
            const char* signAt = p_;
            const bool negative = *p_ == '-';
            if (negative)
                ++p_;
            while (p_ < end_ && isDigit(static_cast<unsigned char>(*p_))) {
                if (param < 100000000)
                    param = param * 10 + (*p_ - '0');
                hasParam = true;
                ++p_;
            }
            if (!hasParam)
                p_ = signAt; // a lone '-' is text, not a sign
            else if (negative)
                param = -param;
        }
        if (p_ < end_ && *p_ == ' ')
            ++p_;
        controlWord(word, hasParam, param);
    }

    void controlSymbol(unsigned char c) {
        switch (c) {
        case '\'': {
            int value = -1;
            if (end_ - p_ >= 2) {
                const int hi = hexValue(static_cast<unsigned char>(p_[0]));
                const int lo = hexValue(static_cast<unsigned char>(p_[1]));
                if (hi >= 0 && lo >= 0) {
                    value = hi * 16 + lo;
                    p_ += 2;
                }
            }
            if (value >= 0)
                textByte(static_cast<unsigned char>(value));
            else
                swallowedAsFallback();
            return;
        }
        case '\\':
        case '{':
        case '}':
            textByte(c);
            return;
        case '*':
            cur_.dest = Dest::Skip;
            return;
        case '\r':
        case '\n':
            if (!swallowedAsFallback())
                textUnit(u'\n');
            return;
        case '~':
            if (!swallowedAsFallback())
                textUnit(u'\u00A0');
            return;
        case '_':
            if (!swallowedAsFallback())
                textUnit(u'\u2011');
            return;
        default:
            swallowedAsFallback();
            return;
        }
    }

    void controlWord(std::string_view word, bool hasParam, long param) {
        // Binary data is skipped whatever else is going on, or its bytes would be read as RTF.
        if (word == "bin") {
            if (hasParam && param > 0)
                p_ += std::min<long>(param, end_ - p_);
            return;
        }
        if (swallowedAsFallback())
            return;

        if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
            textUnit(u'\n');
        } else if (word == "u") {
            if (!hasParam)
                return;
            textUnit(static_cast<char16_t>(param & 0xFFFF)); // negative N stands for N + 65536
            skipPending_ = cur_.uc;
        } else if (word == "uc") {
            cur_.uc = hasParam ? std::clamp(param, 0L, kMaxUnicodeSkip) : 1;
        } else if (word == "f") {
            if (cur_.dest == Dest::FontTable)
                definingFont_ = param;
            else
                cur_.font = param;
        } else if (word == "fcharset") {
            if (cur_.dest == Dest::FontTable)
                setFontCodePage(definingFont_, codePageOfCharset(param));
        } else if (word == "cpg") {
            if (cur_.dest == Dest::FontTable && hasParam)
                setFontCodePage(definingFont_, static_cast<int>(param));
        } else if (word == "ansicpg") {
            if (hasParam && param > 0)
                setDocumentCodePage(static_cast<int>(param));
        } else if (word == "ansi") {
            setDocumentCodePage(kDefaultCodePage);
        } else if (word == "mac") {
            setDocumentCodePage(10000);
        } else if (word == "pc") {
            setDocumentCodePage(437);
        } else if (word == "pca") {
            setDocumentCodePage(850);
        } else if (word == "deff") {
            defaultFont_ = param;
            cacheValid_ = false;
        } else if (word == "fonttbl") {
            cur_.dest = Dest::FontTable;
        } else if (word == "tab" || word == "cell") {
            textUnit(u'\t');
        } else if (word == "emdash") {
            textUnit(u'\u2014');
        } else if (word == "endash") {
            textUnit(u'\u2013');
        } else if (word == "lquote") {
            textUnit(u'\u2018');
        } else if (word == "rquote") {
            textUnit(u'\u2019');
        } else if (word == "ldblquote") {
            textUnit(u'\u201C');
        } else if (word == "rdblquote") {
            textUnit(u'\u201D');
        } else if (word == "bullet") {
            textUnit(u'\u2022');
        } else if (isSkippedDestination(word)) {
            cur_.dest = Dest::Skip;
        }
    }

    void setDocumentCodePage(int cp) {
        docCp_ = cp;
        cacheValid_ = false;
    }
    void setFontCodePage(long font, int cp) {
        fontCp_[font] = cp;
        cacheValid_ = false;
    }

    int effectiveCodePage() {
        const long font = cur_.font >= 0 ? cur_.font : defaultFont_;
        if (cacheValid_ && font == cachedFont_)
            return cachedCp_;
        int cp = docCp_;
        if (const auto it = fontCp_.find(font); it != fontCp_.end() && it->second > 0)
            cp = it->second;
        cachedFont_ = font;
        cachedCp_ = cp;
        cacheValid_ = true;
        return cp;
    }

    Iconv* decoderFor(int cp) {
        auto it = decoders_.find(cp);
        if (it == decoders_.end()) {
            std::unique_ptr<Iconv> conv;
            const std::string name = iconvNameForCodePage(cp);
            if (!name.empty())
                conv = std::make_unique<Iconv>("UTF-8", name.c_str());
            if (!conv || !conv->valid()) // unknown code page: read it as RTF's default
                conv = std::make_unique<Iconv>("UTF-8", "CP1252");
            if (!conv->valid())
                conv.reset();
            it = decoders_.emplace(cp, std::move(conv)).first;
        }
        return it->second.get();
    }

    void flush() {
        if (pending_.empty())
            return;
        if (!pendingNeedsDecoding_) {
            out_.append(QLatin1StringView(pending_.data(), static_cast<qsizetype>(pending_.size())));
        } else if (Iconv* conv = decoderFor(pendingCp_)) {
            const std::string utf8 = conv->convertLenient(pending_);
            out_.append(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        } else {
            out_.append(QString::fromLatin1(pending_.data(), static_cast<qsizetype>(pending_.size())));
        }
        pending_.clear();
        pendingNeedsDecoding_ = false;
    }

    const char* p_;
    const char* end_;
    bool done_ = false;

    std::vector<Group> stack_;
    Group cur_;
    std::size_t overflow_ = 0;
    long skipPending_ = 0;

    int docCp_ = kDefaultCodePage;
    long defaultFont_ = 0;
    long definingFont_ = 0;
    std::map<long, int> fontCp_;
    bool cacheValid_ = false;
    long cachedFont_ = 0;
    int cachedCp_ = kDefaultCodePage;

    // Bytes of one code page waiting to be decoded together (a GBK character spans two \'hh escapes).
    std::string pending_;
    int pendingCp_ = kDefaultCodePage;
    bool pendingNeedsDecoding_ = false;
    std::map<int, std::unique_ptr<Iconv>> decoders_;

    QString out_;
};

// Characters in the writer's code page, remembered per character (lists repeat the same folders).
class GbkEncoder {
public:
    GbkEncoder() : toGbk_("CP936", "UTF-8"), fromGbk_("UTF-8", "CP936") {}

    // The code-page bytes of `ch`, or empty when it has none that read back as the same character.
    QByteArray encode(char32_t ch) {
        if (const auto it = cache_.constFind(ch); it != cache_.constEnd())
            return *it;
        QByteArray bytes;
        if (toGbk_.valid() && fromGbk_.valid()) {
            const QByteArray utf8 = QString::fromUcs4(&ch, 1).toUtf8();
            const std::string_view in(utf8.constData(), static_cast<std::size_t>(utf8.size()));
            if (const auto gbk = toGbk_.convertStrict(in)) {
                if (const auto back = fromGbk_.convertStrict(*gbk); back && *back == in)
                    bytes = QByteArray(gbk->data(), static_cast<qsizetype>(gbk->size()));
            }
        }
        cache_.insert(ch, bytes);
        return bytes;
    }

private:
    Iconv toGbk_;
    Iconv fromGbk_;
    QHash<char32_t, QByteArray> cache_;
};

void appendHexByte(QByteArray& out, unsigned char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
}

} // namespace

QString listTextFromRows(const QStringList& rows) {
    QString text;
    qsizetype size = 1;
    for (const QString& row : rows)
        size += row.size() + 1;
    text.reserve(size);
    for (const QString& row : rows) {
        text += row;
        text += u'\n';
    }
    text += u'\n';
    return text;
}

QStringList rowsFromListText(const QString& text) {
    QStringList lines = text.split(u'\n');
    const qsizetype keep = lines.size() - 2;
    if (keep <= 0)
        return {};
    lines.resize(keep);
    return lines;
}

QByteArray rtfFromText(const QString& text) {
    QByteArray out;
    out.reserve(text.size() * 2 + 256);
    // What a rich-edit control on a Chinese desktop writes: GBK code page, one font (SimSun, named in GBK).
    out += "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(kWriterCodePage) +
           "\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
           "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
    GbkEncoder gbk;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n') {
            out += "\\par\r\n";
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            appendHexByte(out, static_cast<unsigned char>(c));
        } else {
            char32_t ch = c;
            qsizetype units = 1;
            if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                ch = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
                units = 2;
            }
            const QByteArray bytes = QChar::isSurrogate(c) && units == 1 ? QByteArray() : gbk.encode(ch);
            if (!bytes.isEmpty()) {
                for (char b : bytes)
                    appendHexByte(out, static_cast<unsigned char>(b));
            } else {
                // Not in the code page: Unicode escape with '?' for readers that know only code pages.
                for (qsizetype u = 0; u < units; ++u) {
                    out += "\\u";
                    out += QByteArray::number(static_cast<short>(text.at(i + u).unicode()));
                    out += '?';
                }
            }
            i += units - 1;
        }
    }
    out += "}\r\n";
    return out;
}

std::optional<QString> textFromRtf(QByteArrayView rtf) {
    return RtfReader(rtf).read();
}

} // namespace velto
