// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "program/window_manager.h"

namespace quorvi {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }  // xcb's replies are malloc'ed
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* x, const char* name, std::size_t length) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, static_cast<std::uint16_t>(length), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window named in `property` of `window`, or XCB_WINDOW_NONE.
xcb_window_t windowIn(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property) {
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4) {
    return XCB_WINDOW_NONE;
  }
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace

bool windowManagerRuns(QWidget* window) {
  // The offscreen platform answers as X11 too, without a connection.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr;
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x == nullptr) return true;
  const ReplyPtr<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(x, xcb_query_tree(x, static_cast<xcb_window_t>(window->winId())), nullptr));
  if (!tree) return true;
  constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
  const xcb_atom_t check = atom(x, kCheck, sizeof kCheck - 1);
  if (check == XCB_ATOM_NONE) return false;  // nobody ever named it
  // The manager's own window names itself too; a stale property left by a
  // manager that has gone names a window that is gone or names nothing.
  const xcb_window_t supporting = windowIn(x, tree->root, check);
  return supporting != XCB_WINDOW_NONE && windowIn(x, supporting, check) == supporting;
}

}  // namespace quorvi
