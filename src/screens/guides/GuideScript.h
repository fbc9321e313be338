#pragma once

#include "core/bus/Command.h"
#include "kit/Routes.h"

#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

/// Where an art's top left corner stands on a canvas of 640 x 960, and how it moves on a larger one.
struct ArtPlace
{
    Q_GADGET
    QML_VALUE_TYPE(artPlace)

public:
    enum Across { Left, Centred, Stretched };
    enum Down { Top, Middle, Bottom };

    int x = 0;
    int y = 0;
    Across across = Left;
    Down down = Top;

    Q_INVOKABLE QPointF on(QSizeF canvas) const;
};

/// One hole with its call-out.
struct GuideStep
{
    QString art;
    ArtPlace place;
    /// Object names within the guide's host. The hole spans them all.
    QStringList controls;
    QString title;
    QString text;
    /// Sent with GUIDE_NEXT before the step shows, for the host to bring the controls into view.
    Json cue = {};
};

struct GuideButton
{
    Q_GADGET
    QML_VALUE_TYPE(guideButton)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)

public:
    enum Action { Dismiss, Register, LogOut, LogOutToTryMember, StartTour };

    QString name;
    QString caption;
    Action action = Dismiss;
};

/// A question with two answers.
struct GuideCard
{
    Q_GADGET
    QML_VALUE_TYPE(guideCard)
    Q_PROPERTY(QString art MEMBER art CONSTANT)
    Q_PROPERTY(ArtPlace place MEMBER place CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(GuideButton yes MEMBER yes CONSTANT)
    Q_PROPERTY(GuideButton no MEMBER no CONSTANT)

public:
    QString art;
    /// A card is centred across the canvas, so this also gives its width.
    ArtPlace place;
    QString icon;
    QString title;
    QString text;
    GuideButton yes;
    GuideButton no;
};

/// All that tells one guide from another. With both a card and steps, the card comes first.
struct GuideScript
{
    QString name;
    std::optional<GuideCard> card = {};
    /// The object name of the form that the steps explain.
    QString host = {};
    std::vector<GuideStep> steps = {};
    /// Sent by the tap that ends the last step.
    std::optional<Command> ending = {};

    /// A lone step waits for a tap in its hole; a tour moves on at a tap anywhere.
    bool isSpotlight() const { return steps.size() == 1; }

    static GuideScript of(Route::Guide guide);
};
