#pragma once

// The start of the PDF benchmark programs, which are called as PROGRAM DB.sqlite OUT.pdf: a
// wrong call ends the program with exit code 2.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace zr::bench {

class PdfBenchmark {
public:
    PdfBenchmark(int& argc, char** argv) : application_(argc, argv) {
        if (argc != 3) {
            std::fprintf(stderr, "usage: %s DB.sqlite OUT.pdf\n", argv[0]);
            std::exit(2);
        }
        Database = QString::fromLocal8Bit(argv[1]);
        Output = QString::fromLocal8Bit(argv[2]);
        Timer.start();
    }

    QString Database;
    QString Output;
    QElapsedTimer Timer; // from the start of the program

private:
    // Sets the offscreen platform before the application starts.
    struct Offscreen {
        Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } offscreen_;
    QGuiApplication application_;
};

} // namespace zr::bench
