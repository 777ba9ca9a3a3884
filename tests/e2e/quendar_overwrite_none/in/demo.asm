old listing
