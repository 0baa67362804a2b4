// The sound service: "Son" off plays nothing but still counts, the choice kept between runs, the
// bell without a sound server (and not a word printed), our own sounds short and in the resources.
#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

#include "ui/common/soundservice.h"

using namespace tessimo;

namespace {

constexpr Sound Kinds[] = {Sound::Beep, Sound::RefusedDrop, Sound::UnknownWord};

// What the header of a PCM WAV file says, or nothing when it is not one.
struct WavInfo {
    bool pcm = false;
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    QByteArray data;   // the samples
};

// The loudest of the 16-bit mono samples from `seconds` on.
int peakFrom(const WavInfo& wav, double seconds)
{
    int peak = 0;
    for (qsizetype at = qsizetype(seconds * wav.rate) * 2; at + 1 < wav.data.size(); at += 2)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(wav.data.constData() + at))));
    return peak;
}

WavInfo readWav(const QByteArray& bytes)
{
    WavInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    int byteRate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size()) {
            info.pcm = qFromLittleEndian<quint16>(body) == 1;
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = int(qFromLittleEndian<quint32>(body + 4));
            byteRate = int(qFromLittleEndian<quint32>(body + 8));
        } else if (id == "data" && byteRate > 0) {
            info.seconds = double(size) / byteRate;
            info.data = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return info;
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void soundOffPlaysNothingButStillCounts();
    void theChoiceIsKeptBetweenRuns_data();
    void theChoiceIsKeptBetweenRuns();
    void soundServerIsFoundWherePulseAudioClientsLook_data();
    void soundServerIsFoundWherePulseAudioClientsLook();
    void withoutASoundServerTheBellRingsAndNothingIsPrinted();
    void testsServiceCountsAndPlaysNothing();
    void eachKindHasAShortSoundOfItsOwn();
    void ownSoundsPlayWhereThereIsAnAudioOutput();

private:
    // The program's service, its settings in the test's own file: one run of the program.
    struct Run {
        explicit Run(const QString& file) : settings(file, QSettings::IniFormat), sound(&settings) {}
        QSettings settings;
        SoundService sound;
    };
    std::unique_ptr<Run> programRun() const;
    // Points PulseAudio's places at an empty folder: no server for the service to find.
    void hideSoundServer();

    QByteArray m_runtime;
    QByteArray m_pulseServer;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SoundTest::initTestCase()
{
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
    m_pulseServer = qgetenv("PULSE_SERVER");
}

void SoundTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Qt Multimedia asked without a sound server warns once per process, in whichever test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void SoundTest::cleanup()
{
    for (const auto& [name, value] : {std::pair{"XDG_RUNTIME_DIR", m_runtime}, std::pair{"PULSE_SERVER", m_pulseServer}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

std::unique_ptr<SoundTest::Run> SoundTest::programRun() const
{
    return std::make_unique<Run>(m_dir->filePath(QStringLiteral("tessimo.conf")));
}

void SoundTest::hideSoundServer()
{
    if (QFileInfo::exists(QStringLiteral("/run/pulse/native")))
        QSKIP("this machine runs a system-wide sound server");
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
}

void SoundTest::soundOffPlaysNothingButStillCounts()
{
    hideSoundServer();
    auto run = programRun();
    SoundService* sound = &run->sound;
    QVERIFY(sound->isOn());   // on at the first run
    sound->beep();
    sound->beep(Sound::RefusedDrop);
    QCOMPARE(sound->played(), 2);

    sound->setOn(false);
    for (Sound kind : Kinds)
        sound->beep(kind);
    QCOMPARE(sound->played(), 2);   // not even the bell
    QCOMPARE(sound->count(), 5);
    QCOMPARE(sound->count(Sound::RefusedDrop), 2);
    QCOMPARE(sound->count(Sound::UnknownWord), 1);

    sound->setOn(true);
    sound->beep(Sound::UnknownWord);
    QCOMPARE(sound->played(), 3);
}

void SoundTest::theChoiceIsKeptBetweenRuns_data()
{
    QTest::addColumn<QByteArray>("file");   // the settings file before the first run; null: none
    QTest::addColumn<bool>("firstRunOn");
    QTest::newRow("no settings yet: on") << QByteArray() << true;
    QTest::newRow("turned off before") << QByteArray("[General]\nsound=false\n") << false;
    QTest::newRow("turned on before") << QByteArray("[General]\nsound=true\n") << true;
    QTest::newRow("a value it cannot read: on") << QByteArray("[General]\nsound=peut-\xc3\xaatre\n") << true;
    QTest::newRow("not a settings file: on") << QByteArray("\x00\xff garbage [[[\n", 14) << true;
}

void SoundTest::theChoiceIsKeptBetweenRuns()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, firstRunOn);
    if (!file.isNull()) {
        QFile settings(m_dir->filePath(QStringLiteral("tessimo.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    {
        auto first = programRun();
        QCOMPARE(first->sound.isOn(), firstRunOn);
        first->sound.setOn(!firstRunOn);
    }
    {
        auto second = programRun();
        QCOMPARE(second->sound.isOn(), !firstRunOn);
        second->sound.setOn(firstRunOn);
    }
    QCOMPARE(programRun()->sound.isOn(), firstRunOn);
}

void SoundTest::soundServerIsFoundWherePulseAudioClientsLook_data()
{
    QTest::addColumn<bool>("runtimeSet");     // XDG_RUNTIME_DIR names the test's folder
    QTest::addColumn<bool>("socket");         // the folder holds pulse/native
    QTest::addColumn<QByteArray>("named");    // PULSE_SERVER; null: unset
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing anywhere") << true << false << QByteArray() << false;
    QTest::newRow("the session's socket") << true << true << QByteArray() << true;
    QTest::newRow("a server named in the environment") << true << false << QByteArray("tcp:localhost") << true;
    QTest::newRow("PULSE_SERVER empty is no name") << true << false << QByteArray("") << false;
    QTest::newRow("no session folder") << false << true << QByteArray() << false;
}

void SoundTest::soundServerIsFoundWherePulseAudioClientsLook()
{
    QFETCH(bool, runtimeSet);
    QFETCH(bool, socket);
    QFETCH(QByteArray, named);
    QFETCH(bool, found);
    hideSoundServer();
    if (socket) {
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pulse")));
        QFile native(m_dir->filePath(QStringLiteral("pulse/native")));
        QVERIFY(native.open(QIODevice::WriteOnly));
    }
    if (!runtimeSet)
        qunsetenv("XDG_RUNTIME_DIR");
    if (!named.isNull())
        qputenv("PULSE_SERVER", named);
    QCOMPARE(SoundService::soundServerPresent(), found);
}

void SoundTest::withoutASoundServerTheBellRingsAndNothingIsPrinted()
{
    hideSoundServer();
    auto run = programRun();
    SoundService* sound = &run->sound;
    QCOMPARE(sound->route(), SoundRoute::Undecided);   // nothing asked before a sound
    for (Sound kind : Kinds)
        sound->beep(kind);
    QCOMPARE(sound->route(), SoundRoute::Bell);
    QCOMPARE(sound->played(), 3);
    QVERIFY(sound->findChildren<QSoundEffect*>().isEmpty());   // Qt Multimedia never asked
}

void SoundTest::testsServiceCountsAndPlaysNothing()
{
    SoundService sound;
    QSignalSpy sounded(&sound, &SoundService::sounded);
    for (Sound kind : Kinds)
        sound.beep(kind);
    sound.beep();
    QCOMPARE(sound.count(), 4);
    QCOMPARE(sound.count(Sound::Beep), 2);
    QCOMPARE(sounded.count(), 4);
    QCOMPARE(sounded.at(1).at(0).value<Sound>(), Sound::RefusedDrop);
    QCOMPARE(sound.played(), 0);
    QCOMPARE(sound.route(), SoundRoute::Silent);
}

void SoundTest::eachKindHasAShortSoundOfItsOwn()
{
    QSet<QByteArray> distinct;
    for (Sound kind : Kinds) {
        QFile file(SoundService::soundFile(kind));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        const WavInfo wav = readWav(bytes);
        QVERIFY2(wav.pcm && wav.channels == 1 && wav.rate >= 8000, qPrintable(file.fileName()));
        QVERIFY2(wav.seconds > 0.15 && wav.seconds < 0.3, qPrintable(file.fileName()));
        QVERIFY2(peakFrom(wav, 0) > 5000, qPrintable(file.fileName()));
        // The last tenth of a second is silence: PulseAudio drops what it holds when the effect
        // closes its stream, and that must not be the sound itself.
        QCOMPARE(peakFrom(wav, wav.seconds - 0.1), 0);
        QVERIFY(bytes.size() < 16 * 1024);
        distinct.insert(bytes);
    }
    QCOMPARE(distinct.size(), 3);
}

// Only where a sound server answers: CI has none and rings the bell instead.
void SoundTest::ownSoundsPlayWhereThereIsAnAudioOutput()
{
    if (!SoundService::soundServerPresent() || QMediaDevices::audioOutputs().isEmpty())
        QSKIP("no audio output on this machine");
    auto run = programRun();
    SoundService* sound = &run->sound;
    sound->beep(Sound::UnknownWord);
    QCOMPARE(sound->route(), SoundRoute::OwnSounds);
    const QList<QSoundEffect*> effects = sound->findChildren<QSoundEffect*>();
    QCOMPARE(effects.size(), 3);
    QSoundEffect* unknown = nullptr;
    for (QSoundEffect* effect : effects) {
        QTRY_COMPARE(effect->status(), QSoundEffect::Ready);
        if (effect->source().path().endsWith(QStringLiteral("sound-unknown.wav")))
            unknown = effect;
    }
    QVERIFY(unknown);
    // Asked while it was still loading, it plays once loaded, then stops by itself.
    QTRY_VERIFY(!unknown->isPlaying());
    QSignalSpy playing(unknown, &QSoundEffect::playingChanged);
    sound->beep(Sound::UnknownWord);
    QVERIFY(unknown->isPlaying());
    QTRY_VERIFY(!unknown->isPlaying());
    QCOMPARE(sound->played(), 2);
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
