/*
 * Answers a round screen's entry requests and reads back its lights, tip and sounds. A test passes
 * only the fields it cares about, and `with` lays them over the defaults.
 */
#pragma once

#include "core/model/Vocabulary.h"
#include "support/Client.h"

/// A round screen against the scripted server.
class RoomFixture : public ScriptedClient
{
protected:
    /// The object, with the keys of `changes` put over it.
    static Json with(const Json &object, const Json &changes)
    {
        QJsonObject merged = object.value().toObject();
        // Only the top level is merged: a nested object such as `me` is replaced whole.
        for (const QString &key : changes.value().toObject().keys())
            merged.insert(key, changes[key].value());
        return merged;
    }

    void answerJoin(const Json &state)
    {
        server.answer(CommandOfGame::JOIN_GAME, R"({"f": 0, "me": {"tr": 120}, "bk": {"tr": 1000.5},
            "gi": {"bt": 30, "sp": 0.99, "mp": 5, "bp": 8, "mpg": 500000, "mb": 100000}})"_json);
        // `s` has no default, so the caller names the phase; `bs`, `n` and `nt` can be left out.
        server.answer(CommandOfGame::GET_GAME_STATE, with(R"({"bs": 1, "n": 11, "nt": 3000})"_json, state));
    }

    QList<int> litZones()
    {
        QList<int> lit;
        for (const int zone : ZoneCode::all) {
            if (screen().property("zone" + QString::number(zone), "lit").toBool())
                lit.append(zone);
        }
        return lit;
    }

    QString stateTip() { return screen().shows("cpn_stateTip") ? screen().text("cpn_stateTip") : QString(); }
    // Matches any part of the name of a sound now playing.
    bool isPlaying(const QString &sound) { return !audio.playing.values().filter(sound).isEmpty(); }
};
