// The hourly pattern as the window shows it: the option, the LED and the risk spectrum.
#include "windows/mainwindow/mainwindow.h"

#include "core/clock.h"
#include "core/counter.h"
#include "sound/soundcues.h"
#include "windows/mainwindow/countfields.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Shown by showPatternActivated when a pattern carrying this sample's title has been found for
// what is counted.
const QString kFoundNotice =
    QStringLiteral("Atenção: O Sistema Localizou uma distribuição com o titulo desta amostragem");

} // namespace

// ---- The option and the LED ---------------------------------------------------------------

void MainWindow::distributionOptionChosen(bool use)
{
    m_counter->setPatternInUse(use);
    // Turning the pattern off draws the spectrum flat at the counter's hourly figure for this
    // moment; turning it on redraws nothing here.
    if (!use)
        m_spectrum->showFlat(m_counter->hourlyFigureNow());
}

void MainWindow::showPattern()
{
    const bool inUse = m_counter->patternInUse();
    {
        // Blocked so the group does not signal while its buttons are set to follow the counter;
        // the use option can be enabled only when a pattern exists.
        const QSignalBlocker blocker(m_patternUseGroup);
        m_patternUseButtons[0]->setEnabled(m_counter->pattern().has_value());
        m_patternUseButtons[inUse ? 0 : 1]->setChecked(true);
    }
    if (inUse) {
        m_led->showInUse(m_counter->pattern()->name);
        m_spectrum->showPattern(*m_counter->pattern());
    } else {
        m_led->showOff();
    }
    showChoice();
}

void MainWindow::showPatternActivated()
{
    showNotice(kFoundNotice);
    m_sound.playStop();
    m_led->showFound();
    {
        const QSignalBlocker blocker(m_patternUseGroup);
        m_patternUseButtons[0]->setEnabled(true);
        m_patternUseButtons[0]->setChecked(true);
    }
    showHourOnSlider();
}

void MainWindow::showHourOnSlider()
{
    m_hourSlider->setMaximum(24);
    // The slider marks the clock's current hour: at 14:35 it stands at 14 of 24.
    m_hourSlider->setValue(m_clock.now().time().hour());
}
