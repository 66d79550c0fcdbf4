// The baseline of the start-up benchmark: the least that a Qt Widgets program with Chinese text can do.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel label("澜星锦册");
    label.resize(375, 667);
    label.show();
    return QApplication::exec();
}
