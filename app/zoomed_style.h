// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What the styles of the controls at the window's zoom share: controls
// drawn as a screen of zoom times the pixels shows them (QT_SCALE_FACTOR).
// A control's frame is drawn by the style at zoom 1's size on that many
// more device pixels (DrawZoomed), so that every line of it grows with the
// zoom; the places of its parts are laid out at zoom 1's size, by the
// style's own metrics, and zoomed. At zoom 1 it is the base style, untouched.
#pragma once

#include <QProxyStyle>

#include "app/zoomed_drawing.h"

class ZoomedStyle : public QProxyStyle {
 public:
  // Over base (which it takes), the application's style when none is given.
  explicit ZoomedStyle(QStyle* base = nullptr);

  void setZoom(qreal zoom) { zoom_ = zoom; }
  qreal zoom() const { return zoom_; }

 protected:
  // Whether what is asked now is asked at the zoom: not at zoom 1, and not
  // from within a drawing or a layout made at zoom 1's size. The base style
  // asks this style the places of the parts (this is its proxy), and is
  // answered at zoom 1 then.
  bool zoomed() const { return zoom_ != 1.0 && atZoomOne_ == 0; }

  // part(option at zoom 1's size, from (0, 0)): a place in it, brought to
  // the zoom and to where option stands.
  template <class Option, class Part>
  QRect zoomedPlace(const Option& option, Part part) const {
    Option at = option;
    at.rect = QRect(QPoint(0, 0), (QSizeF(option.rect.size()) / zoom_).toSize());
    const AtZoomOne scope(atZoomOne_);
    return zoomedRect(part(at)).translated(option.rect.topLeft());
  }

  // draw(option at zoom 1's size, painter) into option's rectangle at the zoom.
  template <class Option, class Draw>
  void drawAtZoomOne(QPainter* painter, const Option& option, Draw draw) const {
    DrawZoomed(painter, option.rect, zoom_, [&](QPainter* on, const QRect& rect) {
      Option at = option;
      at.rect = rect;
      const AtZoomOne scope(atZoomOne_);
      draw(at, on);
    });
  }

 private:
  // Counts a drawing or a layout at zoom 1 for as long as it lasts.
  class AtZoomOne {
   public:
    explicit AtZoomOne(int& depth) : depth_(depth) { ++depth_; }
    ~AtZoomOne() { --depth_; }
    AtZoomOne(const AtZoomOne&) = delete;
    AtZoomOne& operator=(const AtZoomOne&) = delete;

   private:
    int& depth_;
  };

  // A place at zoom 1, at the zoom: its edges rounded, not its size, so
  // that parts that meet at zoom 1 still meet.
  QRect zoomedRect(const QRect& r) const;

  qreal zoom_ = 1.0;
  mutable int atZoomOne_ = 0;  // drawings and layouts at zoom 1 under way
};
