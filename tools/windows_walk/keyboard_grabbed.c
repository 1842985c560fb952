/* Exits 0 when another client holds the keyboard grab on the display, as an open Qt menu
 * does once it takes the keys; 1 when nobody does (the grab it made to find out is let
 * go at once), 2 without a display. */
#include <xcb/xcb.h>

#include <stdlib.h>

int main(void)
{
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), NULL);
    const int status = reply ? reply->status : -1;
    free(reply);
    if (status == XCB_GRAB_STATUS_SUCCESS)
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_disconnect(connection);
    return status == XCB_GRAB_STATUS_ALREADY_GRABBED ? 0 : 1;
}
