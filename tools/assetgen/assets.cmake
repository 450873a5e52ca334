# The art the build makes: every file tarvo-assetgen writes into the build tree's assets/, which
# the game run from the build tree, the tests and the install all read. None of it is in git.
set(TARVO_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(TARVO_ASSET_NAMES Dravvel_friends.mid)
# Each picture at 1x as a bitmap, and for dense screens at 2x and 3x as PNG files.
foreach(picture back pattern number about gameover)
    list(APPEND TARVO_ASSET_NAMES ${picture}.bmp ${picture}@2x.png ${picture}@3x.png)
endforeach()
foreach(size 32 48 64 128 256)
    list(APPEND TARVO_ASSET_NAMES icon-${size}.png)
endforeach()
foreach(sound about click error gameover newgame point record)
    list(APPEND TARVO_ASSET_NAMES ${sound}.wav)
endforeach()
list(TRANSFORM TARVO_ASSET_NAMES PREPEND ${TARVO_ASSET_DIR}/ OUTPUT_VARIABLE TARVO_ASSET_FILES)
