#include "devices/Tune.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <numbers>

namespace {

constexpr int sampleRate = 8000;
constexpr int samplesOfNote = sampleRate / 2;

/// Plucked notes that die away, so that the level meter moves.
QByteArray tuneSamples()
{
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (const double pitch : {392, 440, 523, 659, 587, 523, 440, 523}) {
        for (int index = 0; index < samplesOfNote; ++index) {
            const double time = double(index) / sampleRate;
            out << qint16(14000 * std::exp(-8 * time) * std::sin(2 * std::numbers::pi * pitch * time));
        }
    }
    return samples;
}

/// A WAVE file of one channel with 16 bits a sample.
QByteArray wave(const QByteArray& samples)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(2 * sampleRate)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    return header + samples;
}

} // namespace

QByteArray Tune::wav()
{
    return wave(tuneSamples());
}
