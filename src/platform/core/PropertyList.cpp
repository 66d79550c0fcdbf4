#include "platform/core/PropertyList.h"

#include "platform/core/Files.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Node = std::unique_ptr<void, decltype(&plist_free)>;

QVariant toVariant(plist_t node);

QVariantMap toMap(plist_t node)
{
    QVariantMap map;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator, &key, &value);
        if (!value)
            break;
        map.insert(QString::fromUtf8(key), toVariant(value));
        std::free(key);
    }
    std::free(iterator);
    return map;
}

QVariantList toList(plist_t node)
{
    QVariantList list;
    for (uint32_t index = 0; index < plist_array_get_size(node); ++index)
        list.append(toVariant(plist_array_get_item(node, index)));
    return list;
}

template <typename Value>
Value scalar(plist_t node, void (*get)(plist_t, Value*))
{
    Value value{};
    get(node, &value);
    return value;
}

QByteArray bytesOf(plist_t node, const char* (*get)(plist_t, uint64_t*))
{
    uint64_t length = 0;
    const char* bytes = get(node, &length);
    return {bytes, static_cast<qsizetype>(length)};
}

QVariant toVariant(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_DICT:
        return toMap(node);
    case PLIST_ARRAY:
        return toList(node);
    case PLIST_STRING:
        return QString::fromUtf8(bytesOf(node, plist_get_string_ptr));
    case PLIST_DATA:
        return bytesOf(node, plist_get_data_ptr);
    case PLIST_BOOLEAN:
        return scalar(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
        return static_cast<qlonglong>(scalar(node, plist_get_uint_val));
    case PLIST_REAL:
        return scalar(node, plist_get_real_val);
    default:
        return {};
    }
}

plist_t toNode(const QVariant& value);

plist_t dictionaryNode(const QVariantMap& map)
{
    plist_t node = plist_new_dict();
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        plist_dict_set_item(node, entry.key().toUtf8().constData(), toNode(entry.value()));
    return node;
}

plist_t arrayNode(const QVariantList& list)
{
    plist_t node = plist_new_array();
    for (const QVariant& item : list)
        plist_array_append_item(node, toNode(item));
    return node;
}

plist_t toNode(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return dictionaryNode(value.toMap());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return arrayNode(value.toList());
    case QMetaType::QByteArray:
        return plist_new_data(value.toByteArray().constData(), value.toByteArray().size());
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return plist_new_uint(static_cast<uint64_t>(value.toLongLong()));
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    default:
        return plist_new_string(value.toString().toUtf8().constData());
    }
}

} // namespace

QVariant PropertyList::parse(const QByteArray& bytes)
{
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    const Node owner(root, plist_free);
    return root ? toVariant(root) : QVariant();
}

QByteArray PropertyList::serialise(const QVariant& value)
{
    const Node root(toNode(value), plist_free);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    QByteArray bytes(xml, length);
    plist_to_xml_free(xml);
    return bytes;
}

QVariantMap PropertyList::read(const QString& path, bool (*hasShape)(const QVariantMap&))
{
    const auto bytes = Files::read(path);
    if (!bytes)
        return {};
    const QVariant value = parse(*bytes);
    if (value.typeId() == QMetaType::QVariantMap && (!hasShape || hasShape(value.toMap())))
        return value.toMap();
    Files::setAside(path);
    return {};
}

bool PropertyList::write(const QString& path, const QVariant& value)
{
    return Files::write(path, serialise(value));
}

bool PropertyList::holdsOnly(const QVariant& value, QMetaType::Type container, QMetaType::Type item)
{
    const QVariantList items = container == QMetaType::QVariantMap ? value.toMap().values() : value.toList();
    return value.typeId() == container
           && std::ranges::all_of(items, [item](const QVariant& each) { return each.typeId() == item; });
}
