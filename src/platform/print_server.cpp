#include "platform/print_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "platform/project_text_file.h"

namespace {

// A question waits this long for its answer; sending a job, which carries a
// file of a few hundred kilobytes, a little longer.
constexpr int kQueryLimitMs = 5000;
constexpr int kSubmitLimitMs = 8000;
// An answer that comes within this time is taken at once, so what the
// designer does next meets a set-up already filled in; a slower server lets
// the window go on painting until the answer or the limit.
constexpr int kAtOnceMs = 1000;
// Whether a job just taken waits is asked within this time; a server that
// does not say in time is taken to print it.
constexpr int kJobCheckLimitMs = 2000;

// Whether this is the window's thread, which a wait must not hold long.
bool OnWindowThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

struct ClientRun {
    bool started = false;   // the client is installed and could run
    bool answered = false;  // started and finished within the limit
    int exitCode = -1;
    QString out, err;
};

// Waits until the client ends or `limitMs` have passed since `clock`
// started: first without letting anything else run, then, on the window's
// thread, in an event loop that paints and runs timers but holds the user's
// input back until the answer, so nothing the designer does lands half-way.
void WaitForAnswer(QProcess& process, const QElapsedTimer& clock, int limitMs) {
    const auto left = [&] { return std::max(0, limitMs - int(clock.elapsed())); };
    if (process.waitForFinished(std::min(kAtOnceMs, left())) || process.state() == QProcess::NotRunning) return;
    if (!OnWindowThread()) {
        process.waitForFinished(left());
        return;
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    limit.start(left());
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

ClientRun RunClient(const QString& program, const QStringList& args, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");  // the clients' own words are read, their texts kept whole
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    ClientRun run;
    if (!process.waitForStarted(limitMs)) {
        run.started = process.error() != QProcess::FailedToStart;
        return run;
    }
    run.started = true;
    WaitForAnswer(process, clock, limitMs);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.answered = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

PrintJobOptions::Sides SidesOf(const QString& value) {
    using Sides = PrintJobOptions::Sides;
    if (value == "two-sided-long-edge") return Sides::TwoSidedLongEdge;
    if (value == "two-sided-short-edge") return Sides::TwoSidedShortEdge;
    return Sides::OneSided;
}

const char* SidesValue(PrintJobOptions::Sides sides) {
    switch (sides) {
    case PrintJobOptions::Sides::OneSided: return "one-sided";
    case PrintJobOptions::Sides::TwoSidedLongEdge: return "two-sided-long-edge";
    case PrintJobOptions::Sides::TwoSidedShortEdge: return "two-sided-short-edge";
    case PrintJobOptions::Sides::QueueDefault: break;
    }
    return nullptr;
}

// The driver's Duplex choice for sides chosen.
const char* DuplexValue(PrintJobOptions::Sides sides) {
    switch (sides) {
    case PrintJobOptions::Sides::TwoSidedLongEdge: return "DuplexNoTumble";
    case PrintJobOptions::Sides::TwoSidedShortEdge: return "DuplexTumble";
    case PrintJobOptions::Sides::OneSided:
    case PrintJobOptions::Sides::QueueDefault: break;
    }
    return "None";
}

// A server named "host", "host:port" or "[v6]:port": its host and port
// (IPP_PORT, else 631, where none is named), "/version=..." left off.
std::pair<QString, QString> HostAndPort(QString server) {
    if (const int version = int(server.indexOf("/version=")); version > 0) server.truncate(version);
    QString port = qEnvironmentVariable("IPP_PORT", "631");
    const int colon = int(server.lastIndexOf(':'));
    if (colon > 0 && !server.endsWith(']') && (server.startsWith('[') || server.count(':') == 1)) {
        port = server.mid(colon + 1);
        server.truncate(colon);
    }
    return {server, port};
}

// Whether a connection reached this machine by its loopback address.
bool Loopback(int fd) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
    if (peer.ss_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in&>(peer).sin_addr.s_addr) >> 24) == 127;
    if (peer.ss_family != AF_INET6) return false;
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    return IN6_IS_ADDR_LOOPBACK(&address) || (IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == 127);
}

// A connection to the server: a local socket where the name is a path,
// else the host and port it names. Connects within `limitMs`; -1 where it
// cannot.
int ConnectToServer(const QString& server, int limitMs) {
    std::vector<std::pair<sockaddr_storage, socklen_t>> addresses;
    if (server.startsWith('/')) {
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(server);
        if (std::size_t(path.size()) >= sizeof local.sun_path) return -1;
        std::memcpy(local.sun_path, path.constData(), std::size_t(path.size()));
        sockaddr_storage any{};
        std::memcpy(&any, &local, sizeof local);
        addresses.emplace_back(any, socklen_t(sizeof local));
    } else {
        auto [host, port] = HostAndPort(server);
        host.remove('[').remove(']');
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.toUtf8().constData(), port.toUtf8().constData(), &hints, &found) != 0) return -1;
        for (addrinfo* a = found; a; a = a->ai_next) {
            sockaddr_storage any{};
            std::memcpy(&any, a->ai_addr, a->ai_addrlen);
            addresses.emplace_back(any, a->ai_addrlen);
        }
        freeaddrinfo(found);
    }
    for (const auto& address : addresses) {
        const int fd = ::socket(address.first.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.first), address.second) == 0) return fd;
        pollfd ready{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (errno == EINPROGRESS && ::poll(&ready, 1, limitMs) == 1 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

// A driver description is a few hundred kilobytes at most: a reply that
// goes on beyond this is no description and is not read further.
constexpr int kMaxDescriptionBytes = 8 * 1024 * 1024;

// The driver description of the queue as the server hands it out, asked
// only briefly on the window's thread, within a question's limit on another:
// without it the choices keep their keywords. A reply cut short, or one
// that would not end, gives none.
QByteArray FetchDriverDescription(const std::string& queue) {
    QElapsedTimer clock;
    clock.start();
    const int limitMs = OnWindowThread() ? kAtOnceMs : kQueryLimitMs;
    const auto left = [&] { return std::max(0, limitMs - int(clock.elapsed())); };
    const std::string server = PrintServerName();
    const int fd = ConnectToServer(QString::fromStdString(server), limitMs);
    if (fd < 0) return {};
    const QByteArray request =
        QByteArray::fromStdString(DriverDescriptionRequest(server, queue, !server.starts_with('/') && Loopback(fd)));
    QByteArray reply;
    bool sent = ::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL) == request.size();
    // HTTP/1.0: the server closes the connection after the description.
    for (char chunk[16384]; sent && left() > 0 && reply.size() <= kMaxDescriptionBytes;) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, left()) != 1) break;
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        reply.append(chunk, got);
    }
    ::close(fd);
    if (reply.size() > kMaxDescriptionBytes) return {};
    const std::optional<std::string> description = DescriptionInReply(reply.toStdString());
    return description ? QByteArray::fromStdString(*description) : QByteArray();
}

// The printable characters a job's option and choice may hold.
bool Printable(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

PrintServer* installed = nullptr;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the words go on at `at` with a name (then "=", a blank or the
// end) after blanks, or end there.
bool NextWordAt(const std::string& text, std::size_t at) {
    if (at == text.size()) return true;
    if (!Blank(text[at])) return false;
    while (at < text.size() && Blank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '_' || text[end] == '.'))
        ++end;
    return end == text.size() || (end > at && (text[end] == '=' || Blank(text[end])));
}

// The words `lpoptions -p` gives for a destination: name=value pairs apart
// by blanks. lpoptions writes a value that holds a blank between single
// quotes as it stands, quotes and backslashes and all: its closing quote is
// the one that ends the words or is followed by the next name.
std::map<std::string, std::string> ParseOptionWords(const std::string& text) {
    std::map<std::string, std::string> words;
    std::size_t i = 0;
    const auto wordEnd = [&](std::size_t from) {
        while (from < text.size() && !Blank(text[from])) ++from;
        return from;
    };
    for (;;) {
        while (i < text.size() && Blank(text[i])) ++i;
        if (i >= text.size()) break;
        std::size_t end = i;
        while (end < text.size() && !Blank(text[end]) && text[end] != '=') ++end;
        const std::string name = text.substr(i, end - i);
        std::string value;
        i = end;
        if (i < text.size() && text[i] == '=') {
            ++i;
            std::size_t close = std::string::npos;
            if (i < text.size() && text[i] == '\'')
                for (std::size_t q = text.find('\'', i + 1); q != std::string::npos; q = text.find('\'', q + 1))
                    if (NextWordAt(text, q + 1)) {
                        close = q;
                        break;
                    }
            end = close != std::string::npos ? close : wordEnd(i);
            value = close != std::string::npos ? text.substr(i + 1, close - i - 1) : text.substr(i, end - i);
            i = close != std::string::npos ? close + 1 : end;
        }
        words[name] = value;
    }
    return words;
}

// The sides a Duplex choice prints on; none for a choice of a driver's own
// naming.
std::optional<PrintJobOptions::Sides> DuplexSides(const std::string& choice) {
    using Sides = PrintJobOptions::Sides;
    if (choice == "None") return Sides::OneSided;
    if (choice == "DuplexNoTumble") return Sides::TwoSidedLongEdge;
    if (choice == "DuplexTumble") return Sides::TwoSidedShortEdge;
    return std::nullopt;
}

// The sides the driver prints on where a job names none, from its marked
// Duplex choice in an `lpoptions -l` listing; none where it has no Duplex.
std::optional<PrintJobOptions::Sides> DriverSides(const std::string& listing) {
    for (const QString& line : QString::fromStdString(listing).split('\n')) {
        if (!line.startsWith("Duplex/")) continue;
        // A choice of the driver's own naming, or none marked, is not known.
        for (const QString& word : line.mid(line.indexOf(':') + 1).split(' ', Qt::SkipEmptyParts))
            if (word.startsWith('*'))
                return DuplexSides(word.mid(1).toStdString()).value_or(PrintJobOptions::Sides::QueueDefault);
        return PrintJobOptions::Sides::QueueDefault;
    }
    return std::nullopt;
}

}  // namespace

// CUPS_SERVER, else the ServerName of the user's and then the system's
// client.conf, else the local socket or this machine.
std::string PrintServerName() {
    if (const QString named = qEnvironmentVariable("CUPS_SERVER"); !named.isEmpty()) return named.toStdString();
    for (const QString& conf : {QDir::homePath() + "/.cups/client.conf", QString("/etc/cups/client.conf")}) {
        QFile f(conf);
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            const QStringList words = line.simplified().split(' ');
            if (words.size() == 2 && words[0].compare("ServerName", Qt::CaseInsensitive) == 0)
                return words[1].toStdString();
        }
    }
    for (const char* socket : {"/run/cups/cups.sock", "/var/run/cups/cups.sock"})
        if (QFile::exists(socket)) return socket;
    return "localhost";
}

// The server checks the Host header against its own names: it is the name
// the server was reached by, and "localhost" on this machine's loopback
// address or its socket, as the CUPS clients send it.
std::string DriverDescriptionRequest(const std::string& server, const std::string& queue, bool loopback) {
    QString host = "localhost";
    if (!server.starts_with('/')) {
        const auto [name, port] = HostAndPort(QString::fromStdString(server));
        host = (loopback ? host : name) + ":" + port;
    }
    const QString printer = QString::fromStdString(queue).section('/', 0, 0);
    return ("GET /printers/" + QUrl::toPercentEncoding(printer) + ".ppd HTTP/1.0\r\nHost: " + host.toUtf8() +
            "\r\n\r\n")
        .toStdString();
}

std::optional<std::string> DescriptionInReply(const std::string& reply) {
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos || !reply.starts_with("HTTP/1.") || reply.compare(8, 4, " 200") != 0)
        return std::nullopt;
    std::optional<long long> length;
    bool chunked = false;
    for (const QString& field : QString::fromLatin1(reply.substr(0, headEnd)).split("\r\n")) {
        const QString name = field.section(':', 0, 0).trimmed().toLower();
        const QString value = field.section(':', 1).trimmed();
        bool number = false;
        if (name == "content-length") length = value.toLongLong(&number);
        if (name == "content-length" && (!number || *length < 0)) return std::nullopt;
        if (name == "transfer-encoding") chunked = value.toLower() == "chunked";
    }
    std::string body = reply.substr(headEnd + 4);
    if (!chunked) {
        // Without a length a reply cut short looks whole: it is none.
        if (!length || std::size_t(*length) > body.size()) return std::nullopt;
        body.resize(std::size_t(*length));
        return body;
    }
    // Chunks, each its size in hex on a line of its own, then its bytes;
    // the last one is empty.
    std::string whole;
    for (std::size_t at = 0;;) {
        const std::size_t lineEnd = body.find("\r\n", at);
        if (lineEnd == std::string::npos) return std::nullopt;
        bool number = false;
        const qulonglong size =
            QString::fromLatin1(body.substr(at, lineEnd - at)).section(';', 0, 0).trimmed().toULongLong(&number, 16);
        if (!number) return std::nullopt;
        if (size == 0) return whole;
        at = lineEnd + 2;
        if (size > body.size() - at || body.compare(at + size, 2, "\r\n") != 0) return std::nullopt;
        whole.append(body, at, size);
        at += size + 2;
    }
}

std::string ServerQueues::QueueByDefault() const {
    if (std::find(names.begin(), names.end(), defaultQueue) != names.end()) return defaultQueue;
    return names.empty() ? std::string() : names.front();
}

PrintJobOptions OptionsTheQueueTakes(const PrintJobOptions& chosen, const QueueDetails& details) {
    using Sides = PrintJobOptions::Sides;
    PrintJobOptions takes = chosen;
    if (!details.twoSided && (chosen.sides == Sides::TwoSidedLongEdge || chosen.sides == Sides::TwoSidedShortEdge))
        takes.sides = Sides::QueueDefault;
    if (!details.driverOptions) return takes;
    std::erase_if(takes.queueOptions, [&](const std::pair<std::string, std::string>& option) {
        const auto offered = std::find_if(details.driverOptions->begin(), details.driverOptions->end(),
                                          [&](const DriverOption& o) { return o.keyword == option.first; });
        return offered == details.driverOptions->end() ||
               std::none_of(offered->choices.begin(), offered->choices.end(),
                            [&](const DriverOption::Choice& c) { return c.keyword == option.second; });
    });
    return takes;
}

EPrintCommandMissing::EPrintCommandMissing(const std::string& command)
    : std::runtime_error("印刷コマンド " + command + " が見つかりません") {}

bool SendableOption(const std::string& keyword) {
    static const std::set<std::string> setUpsOwn = {
        "PageSize", "PageRegion", "Duplex", "media", "sides", "copies", "collate", "job-name", "number-up",
        "print-scaling", "orientation-requested", "landscape", "mirror", "page-set", "page-ranges"};
    return Printable(keyword) && keyword.find('=') == std::string::npos && !setUpsOwn.count(keyword);
}

bool SendableChoice(const std::string& choice) {
    return Printable(choice) && choice.front() != '{' && choice.rfind("Custom.", 0) != 0;
}

std::string LpOptionArgument(const std::string& keyword, const std::string& choice) {
    const bool plain = std::all_of(choice.begin(), choice.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
    if (plain) return keyword + "=" + choice;
    // lp reads a quoted value as it stands, a backslash keeping the next
    // character.
    std::string quoted = "\"";
    for (const char c : choice) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return keyword + "=" + quoted + "\"";
}

std::vector<DriverOption> ParseDriverOptions(const std::string& listing, const std::vector<DriverOption>& texts) {
    std::vector<DriverOption> options;
    for (const QString& line : QString::fromStdString(listing).split('\n', Qt::SkipEmptyParts)) {
        const int slash = int(line.indexOf('/'));
        const int colon = int(line.indexOf(':', slash + 1));
        if (slash <= 0 || colon < 0) continue;
        DriverOption option;
        option.keyword = line.left(slash).toStdString();
        option.caption = line.mid(slash + 1, colon - slash - 1).toStdString();
        if (!SendableOption(option.keyword)) continue;
        const auto described = std::find_if(texts.begin(), texts.end(),
                                            [&](const DriverOption& t) { return t.keyword == option.keyword; });
        if (described != texts.end() && described->installable) continue;
        if (described != texts.end() && !described->caption.empty()) option.caption = described->caption;
        for (QString word : line.mid(colon + 1).split(' ', Qt::SkipEmptyParts)) {
            const bool marked = word.startsWith('*');
            if (marked) word.remove(0, 1);
            const std::string keyword = word.toStdString();
            if (marked) option.current = keyword;
            else if (!SendableChoice(keyword)) continue;
            std::string text = keyword;
            if (described != texts.end())
                for (const DriverOption::Choice& c : described->choices)
                    if (c.keyword == keyword && !c.text.empty()) text = c.text;
            option.choices.push_back({keyword, text});
        }
        // A default that is none of the choices: the job names none and gets
        // the driver's own.
        if (option.current.empty() && !option.choices.empty())
            option.choices.insert(option.choices.begin(), {"", kDriversOwnChoice});
        if (!option.choices.empty()) options.push_back(std::move(option));
    }
    return options;
}

namespace {
// A translation string of a driver description: "<E3818A>" is hex.
std::string UnHex(const QByteArray& text) {
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        const int end = text[i] == '<' ? int(text.indexOf('>', i)) : -1;
        if (end < 0) {
            out += text[i];
            continue;
        }
        out += QByteArray::fromHex(text.mid(i + 1, end - i - 1));
        i = end;
    }
    return out.toStdString();
}

// The description's lines in UTF-8: a Japanese description is in Shift JIS,
// others in Latin-1 or UTF-8, which may be mixed line by line (a Latin-1
// name among translations). A line that is none of them (a stray byte in
// Shift JIS) is read as Latin-1 alone.
QList<QByteArray> LinesInUtf8(const QByteArray& description) {
    const bool shiftJis = description.contains("*LanguageEncoding: JIS83-RKSJ");
    if (shiftJis) try {
            return QByteArray::fromStdString(cp932::Decode(description.toStdString())).split('\n');
        } catch (const std::exception&) {
        }
    QList<QByteArray> lines = description.split('\n');
    for (QByteArray& line : lines) {
        if (shiftJis) try {
                line = QByteArray::fromStdString(cp932::Decode(line.toStdString()));
                continue;
            } catch (const std::exception&) {
            }
        if (QString::fromUtf8(line).contains(QChar::ReplacementCharacter)) line = QString::fromLatin1(line).toUtf8();
    }
    return lines;
}

// The name a group or an option line gives before its "/" text.
QByteArray NameOf(const QByteArray& nameAndText) {
    const int slash = int(nameAndText.indexOf('/'));
    return (slash < 0 ? nameAndText : nameAndText.left(slash)).trimmed();
}

// Where an option stands in `lpoptions -l`: its group's first appearance,
// its subgroup's (0: the group's own options), and its own.
struct ListingPlace {
    int group = 0, subgroup = 0, own = 0;
    auto operator<=>(const ListingPlace&) const = default;
};

// The places of the groups and subgroups of a description as they appear
// (a group opened, or first given an option).
class ListingPlaces {
public:
    int GroupAt(const std::string& group) {
        const auto at = std::find(groups_.begin(), groups_.end(), group);
        if (at != groups_.end()) return int(at - groups_.begin());
        groups_.push_back(group);
        return int(groups_.size()) - 1;
    }
    int SubgroupAt(const std::string& group, const std::string& subgroup) {
        if (subgroup.empty()) return 0;
        std::vector<std::string>& subgroups = subgroups_[group];
        const auto at = std::find(subgroups.begin(), subgroups.end(), subgroup);
        if (at != subgroups.end()) return 1 + int(at - subgroups.begin());
        subgroups.push_back(subgroup);
        return int(subgroups.size());
    }
    ListingPlace Next(const std::string& group, const std::string& subgroup) {
        return {GroupAt(group), SubgroupAt(group, subgroup), own_++};
    }

private:
    std::vector<std::string> groups_;
    std::map<std::string, std::vector<std::string>> subgroups_;
    int own_ = 0;
};
}  // namespace

std::vector<DriverOption> DriverDescriptionTexts(const std::string& description) {
    // "*OpenUI *Keyword/Caption: PickOne" (or "*JCLOpenUI", a JCL option)
    // declares an option, "*Keyword Choice/Text: ..." gives a choice its
    // text, "*ja.Keyword" the Japanese one, and "*ja.Translation
    // Keyword/Text:" the option's caption. Other keywords with choices (the
    // paper's dimensions and printable area) are no options.
    std::map<std::string, DriverOption> byKeyword;
    std::map<std::string, ListingPlace> declared;
    ListingPlaces places;
    std::set<std::pair<std::string, std::string>> japanese;
    std::string group, subgroup;
    bool installable = false;  // within the group that describes the printer's fitted parts
    for (const QByteArray& raw : LinesInUtf8(QByteArray::fromStdString(description))) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("*OpenGroup:")) {
            group = NameOf(line.mid(11)).toStdString();
            installable = group.starts_with("InstallableOptions");
            places.GroupAt(group);
            continue;
        }
        if (line.startsWith("*CloseGroup:")) {
            group.clear();
            installable = false;
            continue;
        }
        if (line.startsWith("*OpenSubGroup:")) {
            subgroup = NameOf(line.mid(14)).toStdString();
            places.SubgroupAt(group.empty() ? "General" : group, subgroup);
        }
        if (line.startsWith("*CloseSubGroup:")) subgroup.clear();
        const bool jcl = line.startsWith("*JCLOpenUI *");
        if (line.startsWith("*OpenUI *") || jcl) {
            const int at = jcl ? 12 : 9;
            const int colon = int(line.indexOf(':', at));
            const QByteArray name = line.mid(at, colon < 0 ? -1 : colon - at);
            const int slash = int(name.indexOf('/'));
            const std::string keyword = NameOf(name).toStdString();
            DriverOption& option = byKeyword[keyword];
            if (option.caption.empty() && slash > 0) option.caption = UnHex(name.mid(slash + 1));
            option.installable = installable;
            // The client puts JCL options into a group of their own, and
            // what follows one into no group.
            declared.emplace(keyword, places.Next(jcl ? "JCL" : group.empty() ? "General" : group, jcl ? "" : subgroup));
            if (jcl) group.clear();
            continue;
        }
        if (line.startsWith("*Default")) {
            // "*DefaultKeyword: Choice", the choice a job gets where it names none
            const int colon = int(line.indexOf(':'));
            if (colon > 8) byKeyword[line.mid(8, colon - 8).toStdString()].current = line.mid(colon + 1).trimmed().toStdString();
            continue;
        }
        if (!line.startsWith('*') || line.startsWith("*%")) continue;
        const int blank = int(line.indexOf(' '));
        const int slash = int(line.indexOf('/', blank));
        const int colon = int(line.indexOf(':', slash));
        if (blank < 0 || slash < 0 || colon < 0 || line.indexOf(':') < blank) continue;
        std::string keyword = line.mid(1, blank - 1).toStdString();
        const std::string choice = line.mid(blank + 1, slash - blank - 1).trimmed().toStdString();
        const std::string text = UnHex(line.mid(slash + 1, colon - slash - 1));
        const bool inJapanese = keyword.rfind("ja.", 0) == 0;
        if (inJapanese) keyword.erase(0, 3);
        if (keyword == "Translation") {
            if (inJapanese || byKeyword[choice].caption.empty()) byKeyword[choice].caption = text;
            continue;
        }
        if (keyword.find('.') != std::string::npos || keyword.rfind("Default", 0) == 0) continue;
        DriverOption& option = byKeyword[keyword];
        auto known = std::find_if(option.choices.begin(), option.choices.end(),
                                  [&](const DriverOption::Choice& c) { return c.keyword == choice; });
        if (known == option.choices.end()) option.choices.push_back({choice, text});
        else if (inJapanese || !japanese.count({keyword, choice})) known->text = text;
        if (inJapanese) japanese.insert({keyword, choice});
    }
    std::vector<std::pair<ListingPlace, DriverOption>> placed;
    for (auto& [keyword, place] : declared) {
        DriverOption& option = byKeyword[keyword];
        option.keyword = keyword;
        placed.emplace_back(place, std::move(option));
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DriverOption> options;
    for (auto& [place, option] : placed) options.push_back(std::move(option));
    return options;
}

std::string DriverListing(const std::vector<DriverOption>& described,
                          const std::map<std::string, std::string>& destination) {
    // The client's captions where the description gives none.
    static const std::map<std::string, std::string> ownCaptions = {
        {"PageSize", "Media Size"}, {"MediaType", "Media Type"}, {"InputSlot", "Media Source"},
        {"ColorModel", "Output Mode"}, {"Resolution", "Resolution"}};
    std::string listing;
    for (const DriverOption& option : described) {
        if (option.choices.empty() || option.keyword == "PageRegion") continue;
        std::string caption = option.caption;
        if (caption.empty()) {
            const auto own = ownCaptions.find(option.keyword);
            caption = own != ownCaptions.end() ? own->second : option.keyword;
        }
        std::string marked = option.current;
        if (const auto chosen = destination.find(option.keyword);
            chosen != destination.end() &&
            std::any_of(option.choices.begin(), option.choices.end(),
                        [&](const DriverOption::Choice& c) { return c.keyword == chosen->second; }))
            marked = chosen->second;
        listing += option.keyword + "/" + caption + ":";
        for (const DriverOption::Choice& choice : option.choices)
            listing += " " + std::string(choice.keyword == marked ? "*" : "") + choice.keyword;
        listing += "\n";
    }
    return listing;
}

std::optional<ServerQueues> CupsPrintServer::Queues() {
    // -r says first whether a server answers at all: without one the
    // clients list no queues and end well.
    const ClientRun run = RunClient("lpstat", {"-r", "-d", "-e"}, kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("lpstat");
    if (!run.answered) return std::nullopt;
    ServerQueues queues;
    if (run.exitCode != 0 || run.out.contains("scheduler is not running")) {
        queues.noServer = true;
        return queues;
    }
    const QString defaultIs = "system default destination: ";
    for (const QString& raw : run.out.split('\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        if (line.startsWith(defaultIs)) queues.defaultQueue = line.mid(defaultIs.size()).toStdString();
        else if (!line.isEmpty() && !line.contains(' ')) queues.names.push_back(line.toStdString());
    }
    return queues;
}

namespace {
// `lpoptions -l` of the queue: its driver's options. A queue without a
// driver (a raw queue) has none, and the client says so on its error output,
// as it does where it could not get them, ending well either way.
struct ListedOptions {
    std::optional<std::string> options;  // none: not answered
    bool noDriver = false;
    std::string unreadable;   // why the options could not be read
    std::string description;  // the driver's description, where it was fetched for them
};

// `lpoptions -p` of the queue, by name; none where it did not answer.
std::optional<std::map<std::string, std::string>> DestinationWords(const std::string& queue) {
    const ClientRun run = RunClient("lpoptions", {"-p", QString::fromStdString(queue)}, kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("lpoptions");
    if (!run.answered || run.exitCode != 0) return std::nullopt;
    return ParseOptionWords(run.out.toStdString());
}

// `destination`: the queue's words where they were asked already.
ListedOptions ListDriverOptions(const std::string& queue,
                                std::optional<std::map<std::string, std::string>> destination = std::nullopt) {
    const ClientRun run = RunClient("lpoptions", {"-p", QString::fromStdString(queue), "-l"}, kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("lpoptions");
    ListedOptions listing;
    if (!run.answered) return listing;
    listing.options.emplace();
    if (run.exitCode == 0 && (!run.out.trimmed().isEmpty() || run.err.isEmpty())) {
        *listing.options = run.out.toStdString();
        return listing;
    }
    if (run.err.contains("Not Found", Qt::CaseInsensitive)) {
        listing.noDriver = true;
        return listing;
    }
    // The client cannot get the description over a local socket ("No
    // printer-uri found"); the server hands it out all the same, and the
    // listing is made as the client makes it, with the user's choices.
    listing.description = FetchDriverDescription(queue).toStdString();
    if (!destination) destination = DestinationWords(queue);
    if (!listing.description.empty())
        *listing.options = DriverListing(DriverDescriptionTexts(listing.description),
                                         destination.value_or(std::map<std::string, std::string>{}));
    else listing.unreadable = std::string(kOptionsUnreadable) + (run.err.isEmpty() ? "" : "\n" + run.err.toStdString());
    return listing;
}
}  // namespace

std::optional<QueueDetails> CupsPrintServer::Details(const std::string& queue) {
    const std::optional<std::map<std::string, std::string>> words = DestinationWords(queue);
    if (!words) return std::nullopt;
    const auto word = [&](const char* name) {
        const auto found = words->find(name);
        return found == words->end() ? std::string() : found->second;
    };
    QueueDetails details;
    const std::string state = word("printer-state");
    if (state.empty()) {
        // The client names nothing, ending well, for a queue the server does
        // not have, and where there is no server at all.
        const ClientRun scheduler = RunClient("lpstat", {"-r"}, kQueryLimitMs);
        if (!scheduler.answered) return std::nullopt;
        details.noServer = !scheduler.out.contains("scheduler is running");
        details.state = QueueDetails::State::Gone;
        return details;
    }
    details.state = state == "4"   ? QueueDetails::State::Printing
                    : state == "5" ? QueueDetails::State::Stopped
                                   : QueueDetails::State::Idle;
    details.acceptingJobs = word("printer-is-accepting-jobs") != "false";
    details.description = word("printer-info");
    details.location = word("printer-location");
    // The sides the server or the user name, else those of the driver's
    // Duplex choice (which the user's defaults mark too); a driver without
    // it prints on one side.
    const ListedOptions listing = ListDriverOptions(queue, words);
    const auto driverSides = listing.options ? DriverSides(*listing.options) : std::nullopt;
    // A driver that could not be read may print on both sides.
    details.twoSided = !listing.options || listing.noDriver || driverSides || !listing.unreadable.empty();
    details.driverUnreadable = listing.unreadable;
    // The driver takes its own Duplex (the user's, say) before the sides
    // the server names, as the job will print.
    const std::optional<PrintJobOptions::Sides> duplexNamed =
        driverSides ? DuplexSides(word("Duplex")) : std::nullopt;
    details.sides = duplexNamed                ? *duplexNamed
                    : words->count("sides")    ? SidesOf(QString::fromStdString(word("sides")))
                    : !listing.options         ? PrintJobOptions::Sides::QueueDefault
                    : driverSides              ? *driverSides
                    : listing.unreadable.empty() ? PrintJobOptions::Sides::OneSided
                                                 : PrintJobOptions::Sides::QueueDefault;
    if (listing.noDriver) details.driverOptions.emplace();
    else if (listing.options && listing.unreadable.empty()) details.driverOptions = ParseDriverOptions(*listing.options);
    return details;
}

std::optional<std::vector<DriverOption>> CupsPrintServer::DriverOptions(const std::string& queue) {
    const ListedOptions listing = ListDriverOptions(queue);
    if (!listing.options) return std::nullopt;
    if (!listing.unreadable.empty()) throw EPrintServerAnswer(listing.unreadable);
    if (listing.noDriver) return std::vector<DriverOption>{};
    const std::string description =
        listing.description.empty() ? FetchDriverDescription(queue).toStdString() : listing.description;
    return ParseDriverOptions(*listing.options, DriverDescriptionTexts(description));
}

namespace {
// The server took the job `lp` named: whether it prints it now. The
// queue may be stopped, or the server hold the job (a hold the user or the
// queue asks for by default); where the server does not say, it prints.
std::string WhyTheJobWaits(const std::string& queue, const QString& lpSaid) {
    static const QRegularExpression requestId(R"(request id is (\S+))");
    const QRegularExpressionMatch named = requestId.match(lpSaid);
    if (!named.hasMatch()) return {};
    const QString printer = QString::fromStdString(queue).section('/', 0, 0);
    const ClientRun run = RunClient("lpstat", {"-l", "-o", printer, "-p", printer}, kJobCheckLimitMs);
    if (!run.answered || run.exitCode != 0) return {};
    // The jobs not yet done, each a line with its request id and lines
    // under it, then the queue's state.
    bool ours = false, waiting = false, stopped = false;
    for (const QString& line : run.out.split('\n')) {
        stopped = stopped || line.startsWith("printer " + printer + " disabled");
        if (!line.startsWith('\t')) ours = line.section(' ', 0, 0) == named.captured(1);
        waiting = waiting || ours;
        if (ours && line.trimmed().startsWith("Alerts:") &&
            (line.contains("job-hold-until-specified") || line.contains("job-held")))
            return kJobHeld;
    }
    return waiting && stopped ? kJobOnStoppedQueue : std::string();
}
}  // namespace

std::string CupsPrintServer::Submit(const std::string& queue, const std::string& pdfFile, const std::string& jobName,
                                    const PrintJobOptions& options) {
    // The sheets are drawn on A4 at full size, one a page, each page in
    // its own orientation: every default of the user's or the queue's that
    // would change that (another paper, also in the driver's own page
    // size, several sheets a page, a fit to the printable area, a turn
    // ("landscape" turns a page on top of its orientation), a mirror, only
    // some of the pages) is overridden, as a default is by an option the job
    // names. Defaults that only handle the job (banner pages, output order,
    // holds, priority, page borders) stay.
    QStringList args = {"-d", QString::fromStdString(queue), "-t", QString::fromStdString(jobName),
                        "-n", QString::number(options.copies),
                        "-o", options.collate ? "collate=true" : "collate=false", "-o", "media=A4",
                        "-o", "PageSize=A4", "-o", "number-up=1", "-o", "print-scaling=none",
                        "-o", options.landscape ? "orientation-requested=4" : "orientation-requested=3",
                        "-o", "landscape=false", "-o", "mirror=false", "-o", "page-set=all",
                        "-o", "page-ranges=1-2147483647"};
    // Sides go as the driver's Duplex too, so that a Duplex default of the
    // user's does not print otherwise; where none are chosen, the queue's
    // own as the set-up shows them.
    const PrintJobOptions::Sides sides =
        options.sides != PrintJobOptions::Sides::QueueDefault ? options.sides : options.queueSides;
    if (const char* value = SidesValue(sides))
        args << "-o" << QString("sides=") + value << "-o" << QString("Duplex=") + DuplexValue(sides);
    for (const auto& [key, value] : options.queueOptions)
        if (SendableOption(key) && SendableChoice(value))
            args << "-o" << QString::fromStdString(LpOptionArgument(key, value));
    args << "--" << QString::fromStdString(pdfFile);
    const ClientRun run = RunClient("lp", args, kSubmitLimitMs);
    if (!run.started) throw EPrintCommandMissing("lp");
    if (!run.answered) return kServerNotAnswering;
    if (run.exitCode != 0) return run.err.isEmpty() ? "印刷サーバーがジョブを拒否しました" : run.err.toStdString();
    return WhyTheJobWaits(queue, run.out);
}

PrintServer& CurrentPrintServer() {
    static CupsPrintServer cups;
    return installed ? *installed : cups;
}

void SetPrintServer(PrintServer* server) { installed = server; }
