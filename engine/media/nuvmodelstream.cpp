/*
 * Turns a model stream into flat bytes and back: an eight-byte magic, the error text, the
 * pictures, then the parts, with each byte block or array led by a 32-bit count. put, putBytes and
 * putArray append raw values, and Reader walks the same layout with a cursor that never passes the
 * end, so encode and decode must keep their fields in the same order. decode starts from an empty
 * stream, so after a failure it holds only what was read before that point.
 */
#include "nuvmodelstream.h"

#include <cstring>
#include <type_traits>

namespace {

const char kMagic[8] = {'N', 'U', 'V', 'M', 'O', 'D', 'L', '1'};

// Reader and writer run on the same machine: numbers go in its own byte order.
template <typename T>
void put(QByteArray& out, const T& value)
{
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");
    out.append(reinterpret_cast<const char*>(&value), int(sizeof(T)));
}

void putBytes(QByteArray& out, const QByteArray& bytes)
{
    put(out, quint32(bytes.size()));
    out.append(bytes);
}

template <typename T>
void putArray(QByteArray& out, const std::vector<T>& values)
{
    put(out, quint32(values.size()));
    // The byte length is the element count times sizeof(T), cast to int, so an array must stay
    // under 2 GB.
    out.append(reinterpret_cast<const char*>(values.data()), int(values.size() * sizeof(T)));
}

class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    template <typename T>
    bool get(T& value)
    {
        // left() is unsigned but never wraps, because m_at only grows after a check that the bytes
        // are there.
        if (left() < sizeof(T))
            return false;
        std::memcpy(&value, m_bytes.constData() + m_at, sizeof(T));
        m_at += sizeof(T);
        return true;
    }
    bool getBytes(QByteArray& bytes)
    {
        quint32 size = 0;
        if (!get(size) || size > left())
            return false;
        bytes = m_bytes.mid(int(m_at), int(size));
        m_at += size;
        return true;
    }
    template <typename T>
    bool getArray(std::vector<T>& values)
    {
        quint32 count = 0;
        // Dividing the bytes left, rather than multiplying count by sizeof(T), keeps the test from
        // overflowing: with 10 bytes left and a 4-byte T, at most 2 elements pass, before resize
        // allocates anything.
        if (!get(count) || count > left() / sizeof(T))
            return false;
        values.resize(count);
        std::memcpy(values.data(), m_bytes.constData() + m_at, count * sizeof(T));
        m_at += count * sizeof(T);
        return true;
    }
    size_t left() const { return size_t(m_bytes.size()) - m_at; }

private:
    // A reference: the bytes must outlive the Reader.
    const QByteArray& m_bytes;
    size_t m_at = 0;
};

bool fail(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
    return false;
}

} // namespace

QByteArray NuvModelStream::encode() const
{
    QByteArray out(kMagic, sizeof kMagic);
    putBytes(out, error.toUtf8());
    put(out, quint32(pictures.size()));
    for (const Picture& p : pictures) {
        put(out, p.width);
        put(out, p.height);
        putBytes(out, p.data);
    }
    put(out, quint32(parts.size()));
    for (const Part& part : parts) {
        put(out, part.colour);
        putBytes(out, part.texture.toUtf8());
        put(out, part.picture);
        putArray(out, part.vertices);
        putArray(out, part.indices);
    }
    return out;
}

bool NuvModelStream::decode(const QByteArray& bytes, QString* problem)
{
    *this = NuvModelStream();
    // The magic is compared here, before the Reader exists, so the unchecked read of it below
    // cannot fail.
    if (bytes.size() < int(sizeof kMagic) || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return fail(problem, QStringLiteral("the model reader gave no model"));
    Reader in(bytes);
    char magic[sizeof kMagic];
    in.get(magic);
    QByteArray text;
    quint32 count = 0;
    if (!in.getBytes(text) || !in.get(count))
        return fail(problem, QStringLiteral("the model reader's answer is cut short"));
    error = QString::fromUtf8(text);
    // Each picture takes at least its header: a count beyond that is a lie.
    if (count > in.left() / 12)
        return fail(problem, QStringLiteral("the model reader's answer is cut short"));
    for (quint32 i = 0; i < count; ++i) {
        Picture p;
        if (!in.get(p.width) || !in.get(p.height) || !in.getBytes(p.data))
            return fail(problem, QStringLiteral("the model reader's answer is cut short"));
        const bool file = p.width == 0 && p.height == 0;
        // Width and height of 0 mark file bytes, which take any length; otherwise 2 x 3 texels
        // must have exactly 24 bytes. The product is taken in 64 bits so it cannot wrap.
        if (!file && quint64(p.width) * p.height * 4 != quint64(p.data.size()))
            return fail(problem, QStringLiteral("a picture in the model has the wrong size"));
        pictures.append(p);
    }
    // Twenty-four bytes is a lower bound on a part's fixed fields (colour 16, texture count,
    // picture and two array counts), so a count past it cannot be honest.
    if (!in.get(count) || count > in.left() / 24)
        return fail(problem, QStringLiteral("the model reader's answer is cut short"));
    for (quint32 i = 0; i < count; ++i) {
        Part part;
        if (!in.get(part.colour) || !in.getBytes(text) || !in.get(part.picture) || !in.getArray(part.vertices) ||
            !in.getArray(part.indices))
            return fail(problem, QStringLiteral("the model reader's answer is cut short"));
        part.texture = QString::fromUtf8(text);
        if (part.indices.size() % 3 != 0)
            return fail(problem, QStringLiteral("a mesh of the model has a broken triangle"));
        for (uint32_t index : part.indices)
            if (index >= part.vertices.size())
                return fail(problem, QStringLiteral("a mesh of the model points past its vertices"));
        // -1 means no carried picture; the index is checked only against pictures already decoded,
        // which is why pictures come before parts.
        if (part.picture < -1 || part.picture >= pictures.size())
            return fail(problem, QStringLiteral("a material of the model names a picture it lacks"));
        parts.append(std::move(part));
    }
    // Bytes left after the last part make the answer inconsistent, so it is rejected as a whole.
    if (in.left() != 0)
        return fail(problem, QStringLiteral("the model reader's answer runs on past its end"));
    return true;
}
