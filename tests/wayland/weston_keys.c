// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* A Weston module for tests: a seat with a keyboard that types what the test
 * writes into a FIFO, the way a real keyboard would, through the compositor.
 * A Wayland client cannot send keys to another one, and the headless backend
 * has no input device of its own.
 *
 * Load it with  weston --modules=/path/weston_keys.so  and set
 * QUORVI_WESTON_KEYS to the FIFO. Each line written to it is one Linux key
 * code (see linux/input-event-codes.h), pressed and released; "+CODE" only
 * presses, "-CODE" only releases. The new seat's keyboard follows the focus
 * the shell gives it, like any other seat's. */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-server-core.h>
#include <wayland-server-protocol.h>

#include <libweston/libweston.h>

/* Exported by libweston 10 but declared only in its private headers. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void weston_seat_release(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

struct weston_keys {
  struct weston_seat seat;
  struct wl_event_source *source;
  struct wl_listener destroy;
  int fd;
  char line[64];
  size_t length;
};

static void key(struct weston_keys *keys, uint32_t code, enum wl_keyboard_key_state state) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_key(&keys->seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

static void run_line(struct weston_keys *keys) {
  const char *text = keys->line;
  int press = 1;
  int release = 1;
  if (*text == '+') release = 0;
  if (*text == '-') press = 0;
  if (*text == '+' || *text == '-') ++text;
  char *end = NULL;
  const long code = strtol(text, &end, 10);
  if (end == text || code <= 0 || code > 0x2ff) {
    weston_log("weston_keys: not a key code: %s\n", keys->line);
    return;
  }
  if (press) key(keys, (uint32_t)code, WL_KEYBOARD_KEY_STATE_PRESSED);
  if (release) key(keys, (uint32_t)code, WL_KEYBOARD_KEY_STATE_RELEASED);
}

static int on_readable(int fd, uint32_t mask, void *data) {
  struct weston_keys *keys = data;
  (void)mask;
  char buffer[256];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  for (ssize_t i = 0; i < got; ++i) {
    if (buffer[i] == '\n') {
      keys->line[keys->length] = '\0';
      if (keys->length > 0) run_line(keys);
      keys->length = 0;
    } else if (keys->length + 1 < sizeof keys->line) {
      keys->line[keys->length++] = buffer[i];
    }
  }
  return 0;
}

static void on_destroy(struct wl_listener *listener, void *data) {
  struct weston_keys *keys = wl_container_of(listener, keys, destroy);
  (void)data;
  wl_event_source_remove(keys->source);
  close(keys->fd);
  weston_seat_release(&keys->seat);
  free(keys);
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]) {
  (void)argc;
  (void)argv;
  const char *path = getenv("QUORVI_WESTON_KEYS");
  if (!path) {
    weston_log("weston_keys: QUORVI_WESTON_KEYS is not set\n");
    return -1;
  }
  /* Read and write: the FIFO then always has a writer, so it never reports
   * end of file between two writes of the test. */
  const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    weston_log("weston_keys: cannot open %s: %s\n", path, strerror(errno));
    return -1;
  }
  struct weston_keys *keys = calloc(1, sizeof *keys);
  if (!keys) {
    close(fd);
    return -1;
  }
  keys->fd = fd;
  weston_seat_init(&keys->seat, compositor, "quorvi-keys");
  if (weston_seat_init_keyboard(&keys->seat, NULL) < 0) {
    weston_seat_release(&keys->seat);
    close(fd);
    free(keys);
    return -1;
  }
  keys->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd,
                                      WL_EVENT_READABLE, on_readable, keys);
  keys->destroy.notify = on_destroy;
  wl_signal_add(&compositor->destroy_signal, &keys->destroy);
  weston_log("weston_keys: typing what %s says\n", path);
  return 0;
}
