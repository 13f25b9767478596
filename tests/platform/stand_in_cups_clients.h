#pragma once
// Stand-ins for the CUPS clients, put first on the program's search path for
// their lifetime: `lpstat -d -e`, unless left out, names the default queue
// (or none) and lists the given queues; `lp`,
// unless left out, records its arguments one a line and keeps a copy of the
// file it was given (its last argument). A client left out is not found on
// the path at all.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

// Writes a client into `dir`: a shell script given its body.
inline void WriteClient(const QTemporaryDir& dir, const char* name, const QByteArray& body) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class StandInCupsClients {
public:
    enum class Lp { Present, Missing };
    enum class Lpstat { Present, Missing };
    explicit StandInCupsClients(const QStringList& queues, Lp lp = Lp::Present, Lpstat lpstat = Lpstat::Present,
                                const QString& defaultQueue = {})
        : path_(qgetenv("PATH")) {
        const QByteArray defaultLine = defaultQueue.isEmpty() ? "no system default destination"
                                                              : "system default destination: " + defaultQueue.toUtf8();
        if (lpstat == Lpstat::Present)
            Write("lpstat", "echo '" + defaultLine + "'\nprintf '%s\\n' " + ("'" + queues.join("' '") + "'").toUtf8() + "\n");
        if (lp == Lp::Present)
            Write("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; last=\"$a\"; done > '" +
                            dir_.filePath("lp-arguments").toUtf8() + "'\n/bin/cp \"$last\" '" +
                            JobFile().toUtf8() + "'\n");
        // With a client left out the folder is the whole path, so that the
        // system's client is not found either.
        const bool both = lp == Lp::Present && lpstat == Lpstat::Present;
        qputenv("PATH", both ? dir_.path().toUtf8() + ":" + path_ : dir_.path().toUtf8());
    }
    ~StandInCupsClients() { qputenv("PATH", path_); }

    // The arguments of the last lp run; none before the first.
    std::vector<std::string> LpArguments() const {
        QFile f(dir_.filePath("lp-arguments"));
        std::vector<std::string> arguments;
        if (!f.open(QIODevice::ReadOnly)) return arguments;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty()) arguments.push_back(line.toStdString());
        return arguments;
    }
    // The copy of the file the last lp run was given.
    QString JobFile() const { return dir_.filePath("job.pdf"); }

private:
    void Write(const char* name, const QByteArray& body) { WriteClient(dir_, name, body); }
    QTemporaryDir dir_;
    QByteArray path_;
};

// A stand-in for one client, first on the program's search path for its
// lifetime: a shell script given its body.
class StandInClient {
public:
    StandInClient(const char* name, const QByteArray& body) : path_(qgetenv("PATH")) {
        WriteClient(dir_, name, body);
        qputenv("PATH", dir_.path().toUtf8() + ":" + path_);
    }
    ~StandInClient() { qputenv("PATH", path_); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};
