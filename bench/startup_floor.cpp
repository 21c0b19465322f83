// The floor for start-up: the least a Qt Widgets program does to show a
// window like the start window, with a picture and two text buttons.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(391, 265);
    window.setWindowTitle(QStringLiteral("Floor"));

    QPixmap picture(391, 265);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.drawRect(20, 20, 350, 180);
        painter.drawEllipse(150, 60, 90, 90);
    }
    auto *image = new QLabel(&window);
    image->setPixmap(picture);
    image->setGeometry(window.rect());

    auto *enter = new QPushButton(QStringLiteral("Вход"), &window);
    enter->setGeometry(275, 224, 86, 25);
    auto *exit = new QPushButton(QStringLiteral("Выход"), &window);
    exit->setGeometry(32, 224, 89, 25);
    QObject::connect(exit, &QPushButton::clicked, &app, &QApplication::quit);

    window.show();
    return QApplication::exec();
}
