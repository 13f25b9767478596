#include "platform/project_text_file.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

// Converts with iconv; returns false on any byte or character the target
// cannot take (no transliteration).
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw TextFileError("文字コード変換を開始できません");
    out.clear();
    std::string buffer(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    bool ok = rc != static_cast<std::size_t>(-1) && inLeft == 0;
    if (ok) ok = iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) return false;
    out.assign(buffer.data(), buffer.size() - outLeft);
    return true;
}

struct Twin {
    const char* from;
    const char* to;
};
constexpr std::array<Twin, 4> kTwins{{
    {"\u301C", "\uFF5E"},  // wave dash -> fullwidth tilde
    {"\u2212", "\uFF0D"},  // minus sign -> fullwidth hyphen-minus
    {"\u2016", "\u2225"},  // double vertical line -> parallel to
    {"\u2014", "\u2015"},  // em dash -> horizontal bar
}};

}  // namespace

namespace cp932 {

std::string NormalizeTwins(std::string_view utf8) {
    std::string s(utf8);
    for (const Twin& t : kTwins) {
        const std::string from(t.from);
        for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos))
            s.replace(pos, from.size(), t.to);
    }
    return s;
}

bool CanHold(std::string_view utf8) {
    std::string encoded, decoded;
    // iconv maps some characters one way without an error, so compare the
    // round trip rather than trusting the encoder alone.
    return Convert("CP932", "UTF-8", utf8, encoded) && Convert("UTF-8", "CP932", encoded, decoded) &&
           decoded == utf8;
}

std::string Encode(std::string_view utf8) {
    std::string encoded, decoded;
    if (!Convert("CP932", "UTF-8", utf8, encoded) || !Convert("UTF-8", "CP932", encoded, decoded) ||
        decoded != utf8)
        throw TextFileError("保存できない文字が含まれています：" + std::string(utf8));
    return encoded;
}

std::string Decode(std::string_view bytes) {
    std::string out;
    if (!Convert("UTF-8", "CP932", bytes, out)) throw TextFileError("文字コードが正しくありません");
    return out;
}

}  // namespace cp932

std::vector<std::string> ReadProjectTextLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TextFileError("ファイルを開けません：" + path);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw TextFileError("ファイルを読み込めません：" + path);

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            lines.push_back(cp932::Decode(line));
        } catch (const TextFileError&) {
            throw TextFileError("文字コードが正しくありません（" + std::to_string(lines.size() + 1) +
                                "行目）：" + path);
        }
        start = end + 1;
    }
    return lines;
}

void WriteProjectTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_of("\r\n") != std::string::npos)
            throw TextFileError("改行を含む項目は保存できません（" + std::to_string(i + 1) + "行目）");
        content += cp932::Encode(lines[i]);
        content += "\r\n";
    }

    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpName = ".";
    tmpName += target.filename().string();
    tmpName += ".XXXXXX";
    std::string tmpl = (dir / tmpName).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) throw TextFileError("書き込みに失敗しました");
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) {
        // Keep the permissions an existing file had; a new file gets the usual ones.
        std::error_code ec;
        const auto status = fs::status(target, ec);
        const auto perms = (!ec && fs::exists(status)) ? status.permissions()
                                                      : fs::perms::owner_read | fs::perms::owner_write |
                                                            fs::perms::group_read | fs::perms::others_read;
        fs::permissions(tmpl, perms, ec);
        ok = std::rename(tmpl.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        std::remove(tmpl.c_str());
        throw TextFileError("書き込みに失敗しました");
    }
}
