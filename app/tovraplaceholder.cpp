// The application library starts empty; the main window lands here.
