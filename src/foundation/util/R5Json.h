#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

/// Makes models from reply dictionaries by property name, and reports on the console what is missing.
/// A model is a `Q_GADGET`; only the properties that it declares itself are filled.
/// Unlike `Json::fill`, it never takes a number from a text.
class R5Json {
public:
    /// Of a list it reads the last element. None when there is no dictionary to read.
    template <typename Model>
    static std::optional<Model> modelFromDictionary(const QJsonValue& json)
    {
        Model model;
        return fill(&model, Model::staticMetaObject, json) ? std::optional(model) : std::nullopt;
    }

    /// One model for each element, in order; an element that is no dictionary gives a blank one.
    template <typename Model>
    static QList<Model> modelsFromArray(const QJsonValue& json)
    {
        QList<Model> models;
        for (const QJsonValue element : json.toArray())
            models.append(modelFromDictionary<Model>(element).value_or(Model()));
        return models;
    }

private:
    static bool fill(void* model, const QMetaObject& type, const QJsonValue& json);
};
