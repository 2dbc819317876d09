/*
 * Builds a pattern-file editor for tests inside a temporary directory. The constructor may write
 * the initial bytes, then load() makes a catalogue whose patterns path points at that file, a
 * model over it, and wires the model's signals to sound cues and a message timer. type() drives
 * the model as a user would, and cells() and percentages() read back what it shows. load() can be
 * called again to reopen the file with a fresh catalogue and model.
 */
#include "distributioneditor.h"

#include "testfiles.h"

#include "distribution/shares.h"

DistributionEditor::DistributionEditor(const QByteArray &initial, bool create)
{
    if (create)
        writeBytes(path(), initial);
    load();
}

QString DistributionEditor::path() const
{
    return dir.filePath(QStringLiteral("QuorvelDistribuicao.txt"));
}

QByteArray DistributionEditor::bytes() const
{
    return readBytes(path());
}

void DistributionEditor::load(const QString &at)
{
    model.reset(); // before the catalogue it reads
    DataCatalog::Paths paths = DataCatalog::pathsIn(dir.path());
    paths[int(DataCatalog::File::Patterns)] = at.isEmpty() ? path() : at;
    catalog = std::make_unique<DataCatalog>(paths);
    model = std::make_unique<DistributionModel>(*catalog);
    QObject::connect(model.get(), &DistributionModel::refused, [this] { cues.playRefusal(); });
    QObject::connect(model.get(), &DistributionModel::patternSaved, [this] { cues.playFound(); });
    QObject::connect(model.get(), &DistributionModel::messageShown, [this] {
        if (!messageTimer.isActive())
            messageTimer.start();
    });
    // Drops the timeout connection made by an earlier load, so repeated loads do not stack lambdas
    // that clear the refusal more than once per tick.
    messageTimer.disconnect();
    messageTimer.setInterval(3000);
    QObject::connect(&messageTimer, &QTimer::timeout, [this] {
        model->clearRefusal();
        messageTimer.stop();
    });
    messageTimer.start();
    model->setProgramDirectory(dir.path()); // the file lies beside the program, as shipped
    // Cleared last, so tests count only cues played after this load.
    sound.clear();
}

void DistributionEditor::type(const QString &name, int position, const QStringList &values)
{
    model->setCrimeName(name);
    model->setSliderPosition(position);
    for (int i = 0; i < values.size(); ++i)
        model->setQuantityText(i, values[i]);
}

QStringList DistributionEditor::cells(int count) const
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << model->quantityText(i);
    return texts;
}

QStringList DistributionEditor::percentages(int count) const
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << Shares::caption(model->share(i));
    return texts;
}
