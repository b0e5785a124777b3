// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* A Weston module for tests: a seat with a keyboard and a touch screen,
 * driven by what the test writes into a FIFO, the way real devices would
 * be, through the compositor. A Wayland client cannot send input to another
 * one, and the headless backend has no input device of its own.
 *
 * Load it with  weston --modules=/path/weston_keys.so  and set
 * QUORVI_WESTON_KEYS to the FIFO. Each line written to it is one of:
 *   CODE, +CODE, -CODE   a Linux key code (see linux/input-event-codes.h),
 *                        pressed and released; "+" only presses, "-" only
 *                        releases;
 *   down ID X Y          touch point ID (0, 1, ...) put down at X, Y in the
 *                        compositor's global coordinates;
 *   motion ID X Y        touch point ID moved to X, Y;
 *   up ID                touch point ID lifted;
 *   windows PID FILE     writes into FILE the top-level windows of the
 *                        client of process PID, topmost first, one a line:
 *                        "X Y WIDTH HEIGHT", the surface's place and size in
 *                        global coordinates (written beside and renamed, so
 *                        FILE appears whole).
 * Each touch line is one frame of the touch screen. The new seat's keyboard
 * follows the focus the shell gives it, like any other seat's; a touch goes
 * to the surface under it, as on a real touch screen. */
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
int weston_seat_init_touch(struct weston_seat *seat);
struct weston_touch_device *weston_touch_create_touch_device(struct weston_touch *touch, const char *syspath,
                                                             void *backend_data,
                                                             const struct weston_touch_device_ops *ops);
void weston_touch_device_destroy(struct weston_touch_device *device);
void notify_touch_normalized(struct weston_touch_device *device, const struct timespec *time, int touch_id,
                             double x, double y, const struct weston_point2d_device_normalized *norm,
                             int touch_type);
void notify_touch_frame(struct weston_touch_device *device);

struct weston_keys {
  struct weston_seat seat;
  struct weston_compositor *compositor;
  struct weston_touch_device *touch;
  struct wl_event_source *source;
  struct wl_listener destroy;
  int fd;
  char line[4160];
  size_t length;
};

static void key(struct weston_keys *keys, uint32_t code, enum wl_keyboard_key_state state) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_key(&keys->seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

static void key_line(struct weston_keys *keys, const char *text) {
  int press = 1;
  int release = 1;
  if (*text == '+') release = 0;
  if (*text == '-') press = 0;
  if (*text == '+' || *text == '-') ++text;
  char *end = NULL;
  const long code = strtol(text, &end, 10);
  if (end == text || *end != '\0' || code <= 0 || code > 0x2ff) {
    weston_log("weston_keys: not a key code: %s\n", keys->line);
    return;
  }
  if (press) key(keys, (uint32_t)code, WL_KEYBOARD_KEY_STATE_PRESSED);
  if (release) key(keys, (uint32_t)code, WL_KEYBOARD_KEY_STATE_RELEASED);
}

/* Without calibration (no device operations), so no normalized point. */
static void touch(struct weston_keys *keys, int id, double x, double y, int type) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_touch_normalized(keys->touch, &now, id, x, y, NULL, type);
  notify_touch_frame(keys->touch);
}

static int client_pid(struct weston_surface *surface) {
  if (!surface->resource) return -1;
  pid_t pid = -1;
  wl_client_get_credentials(wl_resource_get_client(surface->resource), &pid, NULL, NULL);
  return (int)pid;
}

/* Views of sub-surfaces and popups hang from a parent view; a top-level
 * window's does not. */
static void windows_line(struct weston_keys *keys, int pid, const char *path) {
  char partial[4200];
  snprintf(partial, sizeof partial, "%s.partial", path);
  FILE *out = fopen(partial, "w");
  if (!out) {
    weston_log("weston_keys: cannot write %s: %s\n", partial, strerror(errno));
    return;
  }
  struct weston_view *view;
  wl_list_for_each(view, &keys->compositor->view_list, link) {
    if (view->geometry.parent || !weston_view_is_mapped(view) || client_pid(view->surface) != pid) continue;
    float x = 0;
    float y = 0;
    weston_view_to_global_float(view, 0, 0, &x, &y);
    fprintf(out, "%.0f %.0f %d %d\n", x, y, view->surface->width, view->surface->height);
  }
  /* A report that could not be written whole never takes the place of the
   * awaited one: the test waits on, and the log says why. */
  const int unwritten = ferror(out);
  if (fclose(out) != 0 || unwritten) {
    weston_log("weston_keys: cannot write %s: %s\n", partial, strerror(errno));
    remove(partial);
  } else if (rename(partial, path) != 0) {
    weston_log("weston_keys: cannot rename %s: %s\n", partial, strerror(errno));
  }
}

static void run_line(struct weston_keys *keys) {
  const char *text = keys->line;
  int id = 0;
  double x = 0;
  double y = 0;
  int pid = 0;
  int used = 0;
  if (sscanf(text, "down %d %lf %lf %n", &id, &x, &y, &used) == 3 && text[used] == '\0') {
    touch(keys, id, x, y, WL_TOUCH_DOWN);
  } else if (sscanf(text, "motion %d %lf %lf %n", &id, &x, &y, &used) == 3 && text[used] == '\0') {
    touch(keys, id, x, y, WL_TOUCH_MOTION);
  } else if (sscanf(text, "up %d %n", &id, &used) == 1 && text[used] == '\0') {
    touch(keys, id, 0, 0, WL_TOUCH_UP);
  } else if (sscanf(text, "windows %d %n", &pid, &used) == 1 && text[used] != '\0') {
    windows_line(keys, pid, text + used);
  } else {
    key_line(keys, text);
  }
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
  weston_touch_device_destroy(keys->touch);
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
  keys->compositor = compositor;
  weston_seat_init(&keys->seat, compositor, "quorvi-keys");
  if (weston_seat_init_keyboard(&keys->seat, NULL) < 0 || weston_seat_init_touch(&keys->seat) < 0 ||
      !(keys->touch = weston_touch_create_touch_device(weston_seat_get_touch(&keys->seat), "quorvi-touch",
                                                       NULL, NULL))) {
    weston_seat_release(&keys->seat);
    close(fd);
    free(keys);
    return -1;
  }
  keys->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd,
                                      WL_EVENT_READABLE, on_readable, keys);
  keys->destroy.notify = on_destroy;
  wl_signal_add(&compositor->destroy_signal, &keys->destroy);
  weston_log("weston_keys: typing and touching what %s says\n", path);
  return 0;
}
