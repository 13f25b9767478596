#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zumorin");
    QMainWindow window;
    window.setWindowTitle("Zumorin");
    window.showMaximized();
    return app.exec();
}
