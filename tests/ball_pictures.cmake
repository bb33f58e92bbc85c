# The two ball pictures: their format, look and that they are what tools/ballgen paints.
korvane_add_test(ball_pictures_test
  SOURCES ball_pictures_test.cpp
  LIBS korvane_ballgen)
target_compile_definitions(ball_pictures_test PRIVATE
  KORVANE_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
