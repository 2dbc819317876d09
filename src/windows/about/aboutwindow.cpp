/*
 * Builds a modeless about dialog: icon, title, version, a wrapped description and two buttons,
 * laid out in nested boxes. The constructor creates the widgets with placeholder text, and
 * showTitleAndVersion fills them at the end from static texts and the application version. The
 * system button goes through DesktopServices to find and start a system-information program. When
 * none is found or none starts, it shows a message box instead.
 */
#include "windows/about/aboutwindow.h"

#include "display/desktopservices.h"
#include "display/svgpicture.h"
#include "windows/about/systeminfoprogram.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {

// Each separator gets a numbered object name, Line1(0) and Line1(1). The sunken and raised lines
// are later stacked with zero spacing.
QFrame *line(QWidget *parent, int index, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Line1(%1)").arg(index));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(shadow);
    return frame;
}

} // namespace

AboutWindow::AboutWindow(DesktopServices &desktop, QWidget *parent)
    : QDialog(parent), m_desktop(desktop)
{
    setObjectName(QStringLiteral("AboutSom"));
    setWindowTitle(QStringLiteral("Sobre Quorvel Counter"));
    setModal(false);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Image1"));
    // The SVG is drawn for a 64×64 logical size, scaled by the window's device pixel ratio so it
    // stays sharp on dense screens.
    m_icon->setPixmap(
        svgPicture(QStringLiteral(":/pictures/icon.svg"), QSize(64, 64), devicePixelRatioF()));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Placeholder text, replaced by showTitleAndVersion when the constructor ends.
    m_title = new QLabel(QStringLiteral("Application Title"), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_title->font();
    // The title is 1.6 times the label's default point size, and bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_version = new QLabel(QStringLiteral("Version"), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Gives the wrapped description a width that the layout will not shrink below.
    m_description->setMinimumWidth(460);

    m_disclaimer = new QLabel(this);
    m_disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_disclaimer->setWordWrap(true);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    // Makes Enter press OK.
    m_ok->setDefault(true);
    m_systemInfo = new QPushButton(QStringLiteral("Sistema"), this);
    m_systemInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    m_systemInfo->setAccessibleDescription(
        QStringLiteral("Abre o programa de informações do sistema"));

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_title);
    texts->addWidget(m_version);
    texts->addSpacing(8);
    // Stretch 1 gives the description the spare vertical space in the text column.
    texts->addWidget(m_description, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(line(this, 0, QFrame::Sunken));
    lines->addWidget(line(this, 1, QFrame::Raised));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_systemInfo);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_disclaimer, 1, Qt::AlignTop);
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(lines);
    layout->addLayout(bottom);

    // OK closes the dialog rather than accepting it, since the dialog has no result to report.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::close);
    connect(m_systemInfo, &QPushButton::clicked, this, &AboutWindow::startSystemInfo);

    // Called last, after every label it writes has been created.
    showTitleAndVersion();
}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::applicationTitle()
{
    return QStringLiteral("Quorvel Counter");
}

QStringList AboutWindow::descriptionParagraphs()
{
    return {
        QStringLiteral("Este programa tem como finalidade medir o grau de violência em qualquer "
                       "cidade, bairro ou País através do tratamento estatístico de ocorrências "
                       "e índices de violência."),
        QStringLiteral("Desenvolvido pela Equipe Quorvel Counter, sem finalidade comercial. "
                       "Primeira versão em 2025, revisada em 2026."),
        QStringLiteral("As informações aqui processadas não constituem um registro oficial dos "
                       "dados tratados"),
        QStringLiteral("A credibilidade das fontes utilizadas dependem exclusivamente do usuário "
                       "e do seu critério de seleção e avaliação"),
        QStringLiteral("E-mail: equipe@quorvel.example - Site: https://quorvel.example"),
    };
}

QString AboutWindow::unavailableText()
{
    return QStringLiteral("System Information Is Unavailable At This Time");
}

void AboutWindow::showTitleAndVersion()
{
    // Replaces the window title set at the top of the constructor.
    setWindowTitle(QStringLiteral("About ") + applicationTitle());
    // Each part a plain integer: "1.0" reads as 1.0.0.
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    // Every part prints even when the version string omits it: "2.1" shows as Version 2.1.0. An
    // empty or unparsable version gives 0.0.0.
    m_version->setText(QStringLiteral("Version %1.%2.%3")
                           .arg(version.majorVersion())
                           .arg(version.minorVersion())
                           .arg(version.microVersion()));
    m_title->setText(applicationTitle());
    // The paragraphs are separated by a blank line.
    m_description->setText(descriptionParagraphs().join(QStringLiteral("\n\n")));
}

void AboutWindow::startSystemInfo()
{
    const SystemInfoProgram program = findSystemInfoProgram(
        [this](const QString &name) { return m_desktop.findExecutable(name); });
    // An empty name (nothing found) and a failed start both fall through to the message.
    if (!program.name.isEmpty() && m_desktop.startDetached(program.name, program.arguments))
        return;
    m_desktop.showModalMessage(this, applicationTitle(), unavailableText(),
                               DesktopServices::MessageIcon::None);
}
